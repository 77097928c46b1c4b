// The autosave cycle of the real "GameScene" against the real services: saves at 0, 7, 14 s, the save
// button's pictures and presses, the boost reward panel and the leaderboard's cool-down countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "SavingSceneFixture.h"
#include "core/VarCntrl.h"
#include "platform/engine/GameObject.h"
#include "platform/web/OrderedWrites.h"

namespace hatchery {
namespace {

class AutosaveTest : public test::SavingSceneFixture {
 protected:
  void OpenAs(const std::string& name) {
    if (!name.empty()) SignIn(name);
    Open();
  }

  // Runs to game time `until`, noting the game time of every save taken (one taken between runs, by a
  // click, is noted at the next frame).
  void RunNotingSaves(double until) {
    while (GameSeconds() < until - 1e-6) {
      Frames(1);
      for (; scanned < log.size(); ++scanned)
        if (log[scanned].find("Post To Data Base Gems:") != std::string::npos) saves.push_back(GameSeconds());
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  // The saves, rounded to a tenth of a second.
  std::vector<double> SaveTimes() const {
    std::vector<double> out;
    for (double t : saves) out.push_back(std::round(t * 10) / 10);
    return out;
  }

  static bool Shown(const char* name) { return Object(name).activeSelf(); }
  struct Pictures {
    bool idle, saving, success;
    bool operator==(const Pictures&) const = default;
  };
  static Pictures Now() { return {Shown("NormalSaveIMG"), Shown("InSaveIMG"), Shown("TEXTSuccSAVE")}; }
  std::vector<double> saves;
  std::size_t scanned = 0;  // log lines looked at
};

TEST_F(AutosaveTest, SavesBothRecordsEverySevenSecondsFromTheStart) {
  OpenAs("Cycler");
  const Pictures idle{true, false, false}, saving{false, true, false}, success{true, false, true};
  struct Step {
    double at;
    Pictures pictures;
  };
  for (const Step& step : {Step{0.1, saving}, Step{2.9, saving}, Step{3.1, success}, Step{3.9, success},
                           Step{4.1, idle}, Step{6.9, idle}, Step{7.1, saving}, Step{10.1, success}}) {
    RunNotingSaves(step.at);
    EXPECT_EQ(Now(), step.pictures) << "at " << step.at << " s";
  }
  VarCntrl::Gems = 42;
  RunNotingSaves(14.5);
  EXPECT_EQ(SaveTimes(), (std::vector<double>{0, 7, 14}));
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(Stored("Players/cycler")["gems"], 42);  // the lower-cased name key, the latest state
  EXPECT_EQ(Stored("Players/cycler")["AplayerName"], "Cycler");
  EXPECT_TRUE(Stored("EggsData/cycler").is_object());
}

TEST_F(AutosaveTest, TheSaveButtonWaitsWhileSavingAndSavesAtOnceWhileTheSuccessTextShows) {
  OpenAs("presser");
  RunNotingSaves(1);
  Click("SaveButt");  // the saving picture shows: nothing happens
  RunNotingSaves(3.5);
  ASSERT_TRUE(Shown("TEXTSuccSAVE"));
  const double press = GameSeconds();
  Click("SaveButt");  // a save at once; the cycle goes on from it, and only from it
  EXPECT_EQ(Now(), (Pictures{false, true, false}));
  RunNotingSaves(18);
  ASSERT_EQ(saves.size(), 4u) << ::testing::PrintToString(saves);
  EXPECT_NEAR(saves[0], 0, 0.05);
  EXPECT_NEAR(saves[1], press, 0.15);  // noted after the click's frames
  EXPECT_NEAR(saves[2], press + 7, 0.05);
  EXPECT_NEAR(saves[3], press + 14, 0.05);
}

// The desktop program opens on a player without a name: the cycle runs, the guard sends nothing.
TEST_F(AutosaveTest, APlayerWithoutANameSavesNothing) {
  OpenAs("");
  RunNotingSaves(8);
  Click("SaveButt");
  RunNotingSaves(9);
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(Now(), (Pictures{false, true, false}));  // the button cycles all the same
  EXPECT_TRUE(OrderedWrites::Instance().Idle());
  for (const char* collection : {"Players", "EggsData", "AFKplayers"})
    EXPECT_TRUE(Stored(collection).is_null()) << collection;
}

TEST_F(AutosaveTest, TheBoostRewardAndTheRefreshCountdown) {
  OpenAs("rewarded");
  Frames(1);
  Object("RewardPanel").SetActive(true);
  const int three = VarCntrl::Available3EggsOpenBoost, fast = VarCntrl::AvailableFastOpenBoost,
            autoOpen = VarCntrl::AvailableAutoOpenBoost;
  Click("CollectRewardButt");
  EXPECT_EQ(VarCntrl::Available3EggsOpenBoost, three + 10);
  EXPECT_EQ(VarCntrl::AvailableFastOpenBoost, fast + 10);
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, autoOpen + 10);
  EXPECT_FALSE(Shown("RewardPanel"));

  // From 3: 2 at once, 1 a second later, 0 a second after that; then the countdown has ended.
  VarCntrl::RefreshTime = 3;
  double start = GameSeconds();
  Manager().RefreshTimeEverySec();
  EXPECT_EQ(VarCntrl::RefreshTime, 2);
  RunTo(start + 1.05);
  EXPECT_EQ(VarCntrl::RefreshTime, 1);
  RunTo(start + 2.05);
  EXPECT_EQ(VarCntrl::RefreshTime, 0);
  RunTo(start + 5);
  EXPECT_EQ(VarCntrl::RefreshTime, 0);
  EXPECT_FALSE(Manager().IsInvoking("RefreshTimeEverySec"));
  Manager().RefreshTimeEverySec();
  EXPECT_EQ(VarCntrl::RefreshTime, 0);

  // A second start takes a second at once and replaces the running chain: one second a second after it.
  VarCntrl::RefreshTime = 5;
  start = GameSeconds();
  Manager().RefreshTimeEverySec();
  Manager().RefreshTimeEverySec();
  EXPECT_EQ(VarCntrl::RefreshTime, 3);
  RunTo(start + 1.05);
  EXPECT_EQ(VarCntrl::RefreshTime, 2);
}

}  // namespace
}  // namespace hatchery
