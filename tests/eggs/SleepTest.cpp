/*
 * Follows the last egg, number 9, into and out of its sleep. When its hatch count reaches 300 it
 * tires for 21600 seconds, and the panel shows a countdown in place of the price. A check that
 * repeats about once a second wakes it when the time is up and sets the count back to 0. The cases
 * write count, time and gems straight into VarCntrl, then run steps or time so that the change
 * reaches the panel.
 */
#include "EggPanelFixture.h"
#include "core/VarCntrl.h"

namespace hatchery::test {
namespace {

class SleepTest : public EggPanelTest {
 protected:
  // Needs a built panel, and ends because each RightButt call moves one egg on until egg 9 is
  // shown.
  void GoToZoo() {
    while (sEggsBuyButt::currentEgg < 9) shop->RightButt();
  }
  bool Shown(const char* name) const { return Object(name).activeSelf(); }
};

TEST(SleepCountdown, Texts) {
  struct Case {
    float seconds;
    const char* text;
    float h, m, s;
  };
  // 3725 seconds split into 1 hour, 2 minutes and 5 seconds. A fraction stays in the text, as 59.5
  // shows.
  for (const Case& c : {Case{21600, "06:00:00", 6, 0, 0}, Case{3725, "01:02:05", 1, 2, 5},
                        Case{61, "00:01:01", 0, 1, 1}, Case{0, "00:00:00", 0, 0, 0},
                        Case{36000, "10:00:00", 10, 0, 0}, Case{59.5f, "00:00:59.5", 0, 0, 59.5f}}) {
    // Starting at -1 proves that zeros are really written to the three outputs.
    float h = -1, m = -1, s = -1;
    EXPECT_EQ(SleepCountdownText(c.seconds, h, m, s), c.text);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(s, c.s);
  }
}

TEST_F(SleepTest, ANewPlayersLastEggStartsAsleep) {
  Build();  // the player state's count starts at 300
  EXPECT_TRUE(VarCntrl::AnimalEggIsTired10);
  EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, 21600);
  // The egg is already asleep, but the price gives way to the countdown only while that egg is on
  // show.
  EXPECT_TRUE(Shown("ObjTxEggPrice"));  // egg 0 is shown
  GoToZoo();
  EXPECT_TRUE(Shown("SleepyEggsGroup"));
  EXPECT_FALSE(Shown("ObjTxEggPrice"));
  EXPECT_EQ(TextOf("TxSleepyEggsTime").text, "06:00:00");
  shop->LeftButt();
  EXPECT_FALSE(Shown("SleepyEggsGroup"));
  EXPECT_TRUE(Shown("ObjTxEggPrice"));
}

TEST_F(SleepTest, BuyingAtTheSleepingEggShowsNoPanelAndSpendsNothing) {
  // More than the price of one such egg, so a lack of coins cannot be the reason for the refusal.
  VarCntrl::Coins = 1e16f;
  Build();
  GoToZoo();
  shop->OnClick();
  EXPECT_FALSE(shop->counter);
  EXPECT_EQ(VarCntrl::Coins, 1e16f);
  EXPECT_FALSE(Shown("PanelNoEngouchCoins"));
  EXPECT_FALSE(Shown("PanelDeleteSomePets3"));
  EXPECT_EQ(BuyText(), "Buy");
  EXPECT_TRUE(Shown("BoostsICON"));
  shop->LeftButt();  // the other eggs sell normally
  shop->OnClick();
  EXPECT_TRUE(shop->counter);
}

TEST_F(SleepTest, ThresholdReachedByTheHatchPutsItToSleepAtTheEnd) {
  struct Case {
    float count;
    bool threeEggs;
    float countAtEnd;
  };
  // 299 + 1 meets the limit exactly and 298 + 3 = 301 jumps over it, so the limit must hold for
  // larger counts too. 296 + 3 = 299 stays awake.
  for (const Case& c : {Case{299, false, 300}, Case{298, true, 301}, Case{296, true, 299}}) {
    SCOPED_TRACE(c.count);
    ResetProcessState();
    // Has to be set before Build: a fresh state holds 300, which would put the egg to sleep at the
    // start.
    VarCntrl::AnimalEggMaxOpen10 = c.count;
    VarCntrl::Coins = 3e16f;
    Build();
    GoToZoo();
    if (c.threeEggs) boosts->OnClick3EggOpen();
    Steps(1);
    shop->OnClick();
    ASSERT_TRUE(shop->counter);
    Steps(261);
    EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, c.countAtEnd);
    const bool asleep = c.countAtEnd >= 300;
    EXPECT_EQ(VarCntrl::AnimalEggIsTired10, asleep);
    EXPECT_EQ(Shown("SleepyEggsGroup"), asleep);
    EXPECT_EQ(Shown("ObjTxEggPrice"), !asleep);
    if (asleep) {
      EXPECT_EQ(TextOf("TxSleepyEggsTime").text, "06:00:00");
    }
  }
}

TEST_F(SleepTest, TheSleepEndsAtTheNextCheckWhenTheTimeIsUp) {
  Build();
  GoToZoo();
  VarCntrl::AnimalEggTiredTime10 = 61;
  // A time set by hand reaches the label when the next check runs, hence a little over a second.
  RunFor(1.01f);
  EXPECT_EQ(TextOf("TxSleepyEggsTime").text, "00:01:01");
  VarCntrl::AnimalEggTiredTime10 = 0;
  RunFor(1.0f);
  EXPECT_FALSE(VarCntrl::AnimalEggIsTired10);
  EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 0);
  EXPECT_FALSE(Shown("SleepyEggsGroup"));
  EXPECT_TRUE(Shown("ObjTxEggPrice"));
  // The check must go on repeating after it wakes the egg, or a later sleep would have nothing to
  // end it.
  EXPECT_TRUE(shop->IsInvoking("EverySecondeReal"));
}

TEST_F(SleepTest, WakingUpCostsThreeGems) {
  Build();
  GoToZoo();
  // Opened by hand because the case calls SleepyEggWakeUp directly; the panel must close whether
  // or not the gems suffice.
  Object("WakeUpPanel").SetActive(true);
  VarCntrl::Gems = 2;
  shop->SleepyEggWakeUp();
  EXPECT_TRUE(Shown("NeedMoreGemsPanel"));
  EXPECT_FALSE(Shown("WakeUpPanel"));
  EXPECT_EQ(VarCntrl::Gems, 2);
  EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, 21600);

  Object("WakeUpPanel").SetActive(true);
  // Exactly the price. Paying does not wake the egg itself; that is left to the next check.
  VarCntrl::Gems = 3;
  shop->SleepyEggWakeUp();
  EXPECT_EQ(VarCntrl::Gems, 0);
  EXPECT_FALSE(Shown("WakeUpPanel"));
  EXPECT_TRUE(VarCntrl::AnimalEggIsTired10);  // until the next check
  RunFor(1.05f);
  EXPECT_FALSE(VarCntrl::AnimalEggIsTired10);
  EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 0);
  EXPECT_TRUE(Shown("ObjTxEggPrice"));
  VarCntrl::Coins = 1e16f;
  shop->OnClick();
  EXPECT_TRUE(shop->counter);
}

}  // namespace
}  // namespace hatchery::test
