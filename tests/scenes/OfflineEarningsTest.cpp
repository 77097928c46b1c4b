// The offline earnings of a player entering the real "GameScene": the previous visit's records in the
// real database, the server date from a time script, the coins and the last egg's rest at 1.5 s, and
// collecting them.
#include <gtest/gtest.h>

#include <string>

#include "SavingSceneFixture.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Text.h"

namespace hatchery {
namespace {

using Clock = GetCurrentTime;

struct Reading {
  int D, M, Y, h, m, s;
  std::string Reply() const {
    return std::to_string(D) + "-" + std::to_string(M) + "-" + std::to_string(Y) + "/" + std::to_string(h) +
           ":" + std::to_string(m) + ":" + std::to_string(s);
  }
};

// What the previous visit left in the player record.
struct Visit {
  Reading saved;
  float rate = 10;  // of the one equipped pet; 0 equips none
  int rebirths = 2;
  bool eggAsleep = false;
  float eggTime = 0;
  float eggCount = 0;
};

class OfflineEarningsTest : public test::SavingSceneFixture {
 protected:
  // The records of the previous visit in the database, then the game entry under the server date `now`.
  void EnterAfter(const std::string& name, const Visit& visit, const Reading& now) {
    ResetProcessState();
    Clock::YToData = visit.saved.Y;
    Clock::MToData = visit.saved.M;
    Clock::DToData = visit.saved.D;
    Clock::hToData = visit.saved.h;
    Clock::mToData = visit.saved.m;
    Clock::sToData = visit.saved.s;
    if (visit.rate > 0) {
      Pets::petName[0] = "Flower";
      Pets::petRarity[0] = "Common";
      Pets::lvl[0] = 1;
      Pets::CoinsAdd[0] = visit.rate;
      Pets::oEqupied[0] = true;
      Pets::PetsNumber = 1;
      Pets::AlloEqupied = 1;
    }
    VarCntrl::Rebirths = visit.rebirths;
    VarCntrl::AnimalEggIsTired10 = visit.eggAsleep;
    VarCntrl::AnimalEggTiredTime10 = visit.eggTime;
    VarCntrl::AnimalEggMaxOpen10 = visit.eggCount;
    VarCntrl::OfflineCoins = 55;  // uncollected from before: the new amount replaces it
    SaveVisit(name);
    Enter(name);
    timeScript.SetReply(now.Reply());
  }

  // The scene up to just after the offline earnings (the one-second tick at 2 s has not run yet), with the
  // time script's reply in before they fall due however slowly the machine runs.
  void PlayTillPaid() {
    Open();
    RunTo(1.2);
    ASSERT_TRUE(AnsweredMeanwhile());
    RunTo(1.6);
    ASSERT_TRUE(Clock::HasDate()) << "the time script did not answer";
  }

  static bool PanelShown() { return Object("OfflineTimePanel").activeSelf(); }
  static std::string AmountText() { return Object("TxOfflineCoins").RequireComponent<Text>().text; }
};

const Reading kNow{10, 4, 2021, 12, 0, 0};

TEST_F(OfflineEarningsTest, TheTimeAwayPaysOneTickPerSixSecondsUpToTwelveHours) {
  struct Case {
    const char* what;
    Visit visit;
    Reading now;
    float seconds, ticks, coins;
    const char* text;
  };
  const Case cases[] = {
      {"one hour, rate 10, multiplier 2", {{10, 4, 2021, 11, 0, 0}}, kNow, 3600, 600, 12000, "12,000"},
      {"three days: the cap", {{7, 4, 2021, 12, 0, 0}}, kNow, 259200, 7200, 144000, "144,000"},
      {"10 March to 10 April: a month of 30 days",
       {{10, 3, 2021, 12, 0, 0}, 3, 1},
       kNow,
       2592000,
       7200,
       21600,
       "21,600"},
      {"a year: 360 days",
       {{1, 1, 2020, 12, 0, 0}, 1000, 512},
       {1, 1, 2021, 12, 0, 0},
       31104000,
       7200,
       3686400000.0f,
       "3.69B"},
      {"rate 0: no pet equipped", {{10, 4, 2021, 11, 0, 0}, 0}, kNow, 3600, 600, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "away" + std::to_string(&c - cases);
    EnterAfter(name, c.visit, c.now);
    PlayTillPaid();
    GameManager& gm = Manager();
    EXPECT_EQ(gm.OfflineSecondes, c.seconds);
    EXPECT_EQ(gm.OfflineMinetnes, c.ticks);
    EXPECT_EQ(VarCntrl::OfflineCoins, c.coins);
    EXPECT_EQ(PanelShown(), c.coins > 0);
    EXPECT_EQ(AmountText(), c.text);
    EXPECT_FALSE(Object("StartingPanel").activeSelf());  // the world pictures are set, the cover is gone
    EXPECT_TRUE(Errors().empty()) << Errors().front();
  }
}

// Across the end of a 31-day month the 30-day months give a negative time: that pays nothing, replaces the
// coins waiting from before by 0, and leaves the last egg as it was. A saved clock that never had a reading
// (all 0) is no previous visit: the same.
TEST_F(OfflineEarningsTest, ANegativeOrUnknownTimeAwayPaysNothingAndLeavesTheLastEgg) {
  struct Case {
    const char* what;
    Reading saved, now;
  };
  const Case cases[] = {
      {"31 January 23:00 to 1 February 01:00", {31, 1, 2021, 23, 0, 0}, {1, 2, 2021, 1, 0, 0}},
      {"a saved clock of zeros", {0, 0, 0, 0, 0, 0}, kNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterAfter(std::string("negative") + std::to_string(&c - cases), Visit{c.saved, 10, 2, true, 20000, 120},
               c.now);
    PlayTillPaid();
    EXPECT_EQ(Manager().OfflineSecondes, 0);
    EXPECT_EQ(VarCntrl::OfflineCoins, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, 20000 - 1);  // only the one-second tick at 1 s
    EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 120);
    EXPECT_TRUE(VarCntrl::AnimalEggIsTired10);
  }
}

TEST_F(OfflineEarningsTest, TheLastEggRestsForTheTimeAway) {
  struct Case {
    const char* what;
    Reading saved;
    float timeAfter, countAfter;
    bool awakeAfterTheCheck;
  };
  // The one-second tick at 1 s takes a second off the sleep before the offline step at 1.5 s.
  const Case cases[] = {
      {"six hours end a fresh sleep and bring 300 to 0", {10, 4, 2021, 6, 0, 0}, 0, 0, true},
      {"one hour leaves 18000 s less a second and lowers the count by 50",
       {10, 4, 2021, 11, 0, 0},
       17999,
       250,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterAfter(std::string("egg") + std::to_string(&c - cases), Visit{c.saved, 10, 1, true, 21600, 300},
               kNow);
    PlayTillPaid();
    EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, c.timeAfter);
    EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, c.countAfter);
    EXPECT_TRUE(VarCntrl::AnimalEggIsTired10);  // the offline step leaves the flag to the egg panel
    Click("EggsButt");  // the egg panel's next check ends a sleep whose time has run out
    RunTo(GameSeconds() + 1.2);
    EXPECT_EQ(VarCntrl::AnimalEggIsTired10, !c.awakeAfterTheCheck);
  }
}

TEST_F(OfflineEarningsTest, CollectingAddsTheCoinsOnceAndTheNextSaveStoresIt) {
  EnterAfter("collector", Visit{{10, 4, 2021, 11, 0, 0}}, kNow);
  PlayTillPaid();
  ASSERT_EQ(VarCntrl::OfflineCoins, 12000);
  const float before = VarCntrl::Coins;
  Click("CollectOfflineButt");
  EXPECT_EQ(VarCntrl::Coins, before + 12000);
  EXPECT_EQ(VarCntrl::OfflineCoins, 0);
  EXPECT_FALSE(PanelShown());
  const float collected = VarCntrl::Coins;
  Manager().ReceiveOfflineCoins();  // a second press, were the control still there
  EXPECT_EQ(VarCntrl::Coins, collected);

  RunTo(7.1);  // the save at 7 s
  ASSERT_TRUE(AllAnswered());
  const nlohmann::json stored = Stored("Players/collector");
  EXPECT_EQ(stored["offlinecoins"], 0);
  EXPECT_GE(stored["coins"].get<float>(), collected);
}

// The offline step waits for the server date: a slow time script pays the same once it answers, from the
// saved clock of the previous visit, and one that never gives a date pays nothing and keeps that clock.
TEST_F(OfflineEarningsTest, TheTimeAwayWaitsForTheServerDate) {
  EnterAfter("slow", Visit{{10, 4, 2021, 11, 0, 0}}, kNow);
  timeScript.SetDelay(std::chrono::milliseconds(1500));
  Open();
  RunTo(2.5);  // the reply is still out: the cover is gone all the same, nothing is paid
  ASSERT_FALSE(Clock::HasDate());
  EXPECT_FALSE(Object("StartingPanel").activeSelf());
  EXPECT_EQ(VarCntrl::OfflineCoins, 55);
  ASSERT_TRUE(FramesUntil([] { return Clock::HasDate(); }));
  Frames(1);
  EXPECT_EQ(Manager().OfflineSecondes, 3600);
  EXPECT_EQ(VarCntrl::OfflineCoins, 12000);
  EXPECT_TRUE(PanelShown());

  EnterAfter("dateless", Visit{{10, 4, 2021, 11, 0, 0}}, kNow);
  timeScript.SetDelay(std::chrono::milliseconds(0));
  timeScript.SetReply("not a time");
  Open();
  RunTo(7.1);
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(VarCntrl::OfflineCoins, 55);
  EXPECT_FALSE(PanelShown());
  const nlohmann::json stored = Stored("Players/dateless");
  EXPECT_EQ(stored["hToData"], 11);
  EXPECT_EQ(stored["dToData"], 10);
}

}  // namespace
}  // namespace hatchery
