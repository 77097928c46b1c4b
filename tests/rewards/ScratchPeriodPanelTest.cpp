// The scratch panel: the countdown text and its normaliser, the Mythic prize picture, the reset panel
// with its collect and reset buttons, the reset of the card, and the end of the scratch mode on close.
#include <gtest/gtest.h>

#include <string>

#include "ScratchPanelFixture.h"
#include "core/GameManager.h"
#include "core/VarCntrl.h"
#include "pets/SlotsManager.h"
#include "platform/ads/TestMediationNetwork.h"
#include "rewards/ScratchColours.h"

namespace hatchery {
namespace {

using test::ScratchPanelTest;
namespace Colours = ScratchColours;
using Panel = sScratchPanel;

// Writes the three parts as they are, in range or not. Six hours can be given as 0, 0, 21600 and
// are then left for the normaliser to carry.
void Countdown(int h, int m, int s) {
  Panel::ScratchCountDownerH = h;
  Panel::ScratchCountDownerM = m;
  Panel::ScratchCountDownerS = s;
}

TEST_F(ScratchPanelTest, ThePanelStartsLoadingAndShowsTheCellsSinceTheLastCollection) {
  VarCntrl::GemsRewardScratch = 4;
  KnowTheTime();
  Countdown(0, 0, 21600);
  Build();
  Open();
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "Loading...");
  EXPECT_EQ(TextOf("Tx20Gem"), "+4");
}

TEST_F(ScratchPanelTest, TheCountdownTextWritesEachPartWithTwoPlacesOnceTheSecondsFit) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  // A part below 10 gets a "0" in front, negative ones too, so -1 reads "0-1" and -15 reads
  // "0-15". Seconds of 60 or more do not fit, and the text then keeps what it showed before.
  const Case cases[] = {
      {5, 7, 9, "05:07:09"},     {12, 30, 45, "12:30:45"}, {0, 0, 59, "00:00:59"}, {0, 59, -1, "00:59:0-1"},
      {1, 0, -15, "01:00:0-15"}, {-1, 0, 0, "0-1:00:00"},  {0, 0, 60, "kept"},     {2, 0, 3600, "kept"},
  };
  KnowTheTime();
  Build();
  Open();
  Object("ScratchPanel").SetActive(false);  // no normaliser in between
  Text& text = Object("TxScratchTimeCountDown").RequireComponent<Text>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    text.text = "kept";
    Countdown(c.h, c.m, c.s);
    // The refresh goes on while the panel is hidden, and one second is enough for one refresh.
    RunFor(1.0f);
    EXPECT_EQ(text.text, c.text);
  }
}

TEST_F(ScratchPanelTest, BeforeTheServerClockAnswersTheCountdownStaysLoading) {
  Countdown(5, 0, 0);
  Build();
  Open();
  RunFor(3.0f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "Loading...");
  // Only the date fields change here; the countdown has stood at 5:00:00 all along. The next
  // refresh therefore shows it without a new opening.
  KnowTheTime();
  RunFor(1.0f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "05:00:00");
}

TEST_F(ScratchPanelTest, TheNormaliserMovesOneUnitPerFixedStep) {
  struct Case {
    int h, m, s;
    int toH, toM, toS;
    const char* log;
  };
  // One step applies one rule. 125 seconds become 1 minute and 65 seconds, with the rest left to
  // later steps. A negative second borrows from the minutes, or through them from the hours:
  // 1:00:-1 becomes 0:59:59 in a single step. 24 hours and -1 hours are only logged, and 0:00:-1
  // has nothing to borrow from, so it stays.
  const Case cases[] = {
      {0, 0, 125, 0, 1, 65, ""},    {0, 75, 10, 1, 15, 10, ""},    {24, 0, 0, 24, 0, 0, "24 H"},
      {0, 3, -1, 0, 2, 59, "+1 M"}, {1, 0, -1, 0, 59, 59, "+1 M"}, {2, -1, 5, 1, 59, 5, "+1 H"},
      {-1, 0, 0, -1, 0, 0, "00 H"}, {0, 0, -1, 0, 0, -1, ""},      {3, 4, 5, 3, 4, 5, ""},
  };
  Build();
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << ":" << c.m << ":" << c.s);
    // The opening may have logged lines of its own, and the cases with no expected message require
    // an empty log.
    log.clear();
    Countdown(c.h, c.m, c.s);
    // Called directly, so that exactly one step lies between the values set and the values
    // checked.
    panel->FixedUpdate();
    EXPECT_EQ(Panel::ScratchCountDownerH, c.toH);
    EXPECT_EQ(Panel::ScratchCountDownerM, c.toM);
    EXPECT_EQ(Panel::ScratchCountDownerS, c.toS);
    if (*c.log) {
      EXPECT_TRUE(LogContains(c.log));
    } else {
      EXPECT_TRUE(log.empty()) << log.front();
    }
  }
}

TEST_F(ScratchPanelTest, AFreshCountdownReadsLoadingUntilItsSecondsAreCarried) {
  KnowTheTime();
  Build();
  Open();
  Countdown(0, 0, 21600);
  Frames(1, 0.0f);
  // Each step carries one minute. After 359 of them 21600 - 359 * 60 = 60 seconds are left, one
  // too many for two places, so the refreshes during these 7 seconds still leave "Loading...".
  for (int step = 1; step <= 359; ++step) Frames(1, 0.02f);
  EXPECT_EQ(Panel::ScratchCountDownerM, 359);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "Loading...");
  // One step makes it 360 minutes, and six more turn those into 6 hours, 60 minutes at a time.
  RunFor(0.02f * 7);  // the 360th step carries the last minute, then six hours
  EXPECT_EQ(Panel::ScratchCountDownerH, 6);
  EXPECT_EQ(Panel::ScratchCountDownerM, 0);
  EXPECT_EQ(Panel::ScratchCountDownerS, 0);
  EXPECT_EQ(Panel::SecondsLeft(), 21600);
  RunFor(1.0f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "06:00:00");
}

// The game manager's tick takes one second from 1:00:00; the normaliser's fifth rule gives 0:59:59.
TEST_F(ScratchPanelTest, AnHourAndOneTickIsFiftyNineMinutesFiftyNineSeconds) {
  KnowTheTime();
  Build();
  Open();
  Countdown(1, 0, 0);
  // The fixture disables the game manager, so its tick is called by hand.
  ComponentOf<GameManager>("GameManager").EverySecondeRealGM();
  EXPECT_EQ(Panel::ScratchCountDownerS, -1);
  // The total is right even before the parts are in range: 3600 + 0 - 1.
  EXPECT_EQ(Panel::SecondsLeft(), 3599);
  panel->FixedUpdate();
  EXPECT_EQ(Panel::ScratchCountDownerH, 0);
  EXPECT_EQ(Panel::ScratchCountDownerM, 59);
  EXPECT_EQ(Panel::ScratchCountDownerS, 59);
  EXPECT_TRUE(LogContains("+1 M"));
  RunFor(1.0f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "00:59:59");
}

TEST_F(ScratchPanelTest, OpeningManyTimesKeepsOneRefreshASecond) {
  KnowTheTime();
  Build();
  Open();  // the refresh is due at 1 s, 2 s, ...
  RunFor(0.4f);
  Open();  // a second loop would be due at 1.5 s, 2.5 s, ...
  Open();
  Object("ScratchPanel").SetActive(false);  // no normaliser in between
  Countdown(0, 0, 20);
  RunFor(0.6f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "00:00:20");
  // The refresh at 1 s has written 20. Half a second later a second loop would already show 10, so
  // the text must stay until the single loop comes round at 2 s.
  Countdown(0, 0, 10);
  RunFor(0.5f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "00:00:20");
  RunFor(0.5f);
  EXPECT_EQ(TextOf("TxScratchTimeCountDown"), "00:00:10");
}

TEST_F(ScratchPanelTest, ThePrizeIsTheMythicPetOfTheMultipliersEgg) {
  struct Case {
    int rebirths;
    bool hatched;
    const char* picture;
    Color tint;
  };
  const Case cases[] = {{1, false, "LakeFlower", Colours::Black},
                        {4, true, "Radish", Colours::White},
                        {512, false, "Raccoon", Colours::Black},
                        {3, true, "Raccoon", Colours::White}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rebirths);
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::Rebirths = c.rebirths;
    // Multiplier 4 is egg 2, while 3 is no power of two and falls to egg 9. Index 4 of the row is
    // the Mythic pet.
    if (c.hatched) VarCntrl::PetsTaken(c.rebirths == 4 ? 2 : 9)[4] = 1;
    Build();
    Open();
    EXPECT_EQ(ImageOf("MythixPetReward").sprite.name, c.picture);
    EXPECT_EQ(ImageOf("MythixPetReward").color, c.tint);
  }
}

// A tint once given stays: the picture is tinted white only, never back.
TEST_F(ScratchPanelTest, APrizePictureTintedOnceStaysWhiteAtAnotherMultiplier) {
  VarCntrl::PetsTaken0[4] = 1;
  Build();
  Open();
  EXPECT_EQ(ImageOf("MythixPetReward").color, Colours::White);
  // Multiplier 2 moves the prize to egg 1, whose pet this test never marks as hatched. The picture
  // changes with it, but the white tint from egg 0 stays.
  VarCntrl::Rebirths = 2;
  Open();
  EXPECT_EQ(ImageOf("MythixPetReward").sprite.name, "Watermelon");
  EXPECT_EQ(ImageOf("MythixPetReward").color, Colours::White);
}

TEST_F(ScratchPanelTest, ThePrizePanelIsGreenOnlyForAFullCardNotYetCollected) {
  struct Case {
    bool available;
    int cells;
    Color colour;
  };
  // Both conditions are needed: the second case lacks the flag and the third lacks one cell.
  const Case cases[] = {{true, 16, Colours::Green}, {false, 16, Colours::Gray}, {true, 15, Colours::Gray}};
  Build();
  for (const Case& c : cases) {
    VarCntrl::AvaliableReward = c.available;
    VarCntrl::Scratches0to16 = c.cells;
    // The colour is worked out at each opening, so one build serves all the cases.
    Open();
    EXPECT_EQ(ImageOf("MythicPetRewardPanel").color, c.colour) << c.available << " " << c.cells;
  }
}

// The card with 10 cells opened, 4 of them since the last collection.
TEST_F(ScratchPanelTest, APeriodEndWithCellsOpenOffersCollectingThenTheReset) {
  VarCntrl::Scratches0to16 = 10;
  VarCntrl::GemsRewardScratch = 4;
  VarCntrl::AvaliableReward = false;
  VarCntrl::MaxIronsourceRewardedVideo = 2;
  VarCntrl::MaxUnityRewardedVideo = 1;
  for (std::size_t i = 0; i < 10; ++i) VarCntrl::ScratchHiders[i] = false;
  // One kind everywhere marks the old card. Fewer than 16 Gems afterwards show that a new one was
  // drawn.
  VarCntrl::RewardsNames.fill("Gems");
  Panel::ScratchToReset = true;
  // A cast to a reference throws if the network in use is not the test one, so the test stops here
  // and does not go on with a null pointer.
  auto& videos = dynamic_cast<ads::TestMediationNetwork&>(ads::MediationNetwork::Instance());
  Build();
  Open();
  EXPECT_TRUE(Object("ScratchResetPanel").activeSelf());
  EXPECT_TRUE(VarCntrl::AvaliableReward);
  RunFor(0.1f);
  EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Green);
  EXPECT_EQ(ImageOf("ButtResetRewards").color, Colours::Gray);
  // The button is still gray, and the click must change nothing: the period end stays pending, the
  // videos are not started, and cells 0 to 9 stay open.
  Click("ButtResetRewards");  // collect first
  EXPECT_TRUE(Panel::ScratchToReset);
  EXPECT_FALSE(videos.initialised(ads::MediationNetwork::kRewardedVideo));
  EXPECT_EQ(VarCntrl::Scratches0to16, 10);
  EXPECT_FALSE(Object(Cover(3)).activeSelf());
  EXPECT_TRUE(Object(Cover(14)).activeSelf());

  Click("ButtReward0to16");
  EXPECT_EQ(ImageOf("ButtResetRewards").color, Colours::Green);
  // Seeded just before the reset, so the card it draws is the same in every run.
  board->rnd.seed(7);
  Click("ButtResetRewards");
  EXPECT_FALSE(Panel::ScratchToReset);
  EXPECT_EQ(VarCntrl::Scratches0to16, 0);
  EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, 0);
  EXPECT_EQ(VarCntrl::MaxUnityRewardedVideo, 0);
  EXPECT_FALSE(VarCntrl::AvaliableReward);
  EXPECT_FALSE(Object("ScratchResetPanel").activeSelf());
  EXPECT_TRUE(videos.initialised(ads::MediationNetwork::kRewardedVideo));
  EXPECT_EQ(TextOf("TxReward0to16"), "0/16");
  EXPECT_EQ(TextOf("Tx20Gem"), "+0");
  // The reset button draws the next card at once: every cover is back, in the state and on show.
  EXPECT_FALSE(ObjReward::CanReset);
  int gems = 0;
  for (int cell = 0; cell < 16; ++cell) {
    EXPECT_TRUE(VarCntrl::ScratchHiders[static_cast<std::size_t>(cell)]) << cell;
    EXPECT_TRUE(Object(Cover(cell)).activeSelf()) << cell;
    gems += VarCntrl::RewardsNames[static_cast<std::size_t>(cell)] == "Gems";
  }
  EXPECT_LT(gems, 16) << "the card was not drawn again";
}

TEST_F(ScratchPanelTest, APeriodEndWithNoCellOpenShowsNoResetPanel) {
  // A pending period end is not enough by itself: with no cell opened there is nothing to collect,
  // so neither the panel nor the reward appears.
  Panel::ScratchToReset = true;
  VarCntrl::AvaliableReward = false;
  Build();
  Open();
  EXPECT_FALSE(Object("ScratchResetPanel").activeSelf());
  EXPECT_FALSE(VarCntrl::AvaliableReward);
}

// Sixteen cells are collected as a full card, so the flag alone does not make the reward available.
TEST_F(ScratchPanelTest, AFullCardCollectedBeforeThePeriodEndIsResetAtOnce) {
  VarCntrl::Scratches0to16 = 16;
  VarCntrl::AvaliableReward = false;
  Panel::ScratchToReset = true;
  Build();
  Open();
  EXPECT_FALSE(VarCntrl::AvaliableReward);
  RunFor(0.1f);
  EXPECT_EQ(ImageOf("ButtResetRewards").color, Colours::Green);
  EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Gray);
  Click("ButtResetRewards");
  EXPECT_FALSE(Panel::ScratchToReset);
}

TEST_F(ScratchPanelTest, TheResetRefusesWithoutAPeriodEndOrAGreenButtonAndDrawsNothing) {
  VarCntrl::RewardsNames.fill("Gems");
  VarCntrl::Scratches0to16 = 5;
  Build();
  Open();
  // Shown by hand, since the opening found no period end pending, and Click() needs the reset
  // button on show.
  Object("ScratchResetPanel").SetActive(true);
  // Each round meets one of the two conditions. First the button is green but no period has ended,
  // then a period has ended but the button is gray. The reset needs both.
  for (bool flag : {false, true}) {
    Panel::ScratchToReset = flag;
    ImageOf("ButtResetRewards").color = flag ? Colours::Gray : Colours::Green;
    Click("ButtResetRewards");
    EXPECT_EQ(Panel::ScratchToReset, flag);
    EXPECT_EQ(VarCntrl::Scratches0to16, 5);
    EXPECT_TRUE(Object("ScratchResetPanel").activeSelf());
    EXPECT_EQ(VarCntrl::RewardsNames[0], "Gems");
    EXPECT_EQ(VarCntrl::RewardsNames[15], "Gems");
  }
}

TEST_F(ScratchPanelTest, OpeningShowsTheScratchesLeft) {
  VarCntrl::Scratches = 7;
  Build();
  Open();
  EXPECT_EQ(TextOf("TxAvailableScratches"), "7");
}

// Closing the panel, by its close control or by opening another panel, ends the scratch mode.
TEST_F(ScratchPanelTest, ClosingThePanelEndsTheScratchMode) {
  // Scratches remain throughout, so the controller's own switch back at zero cannot be what ends
  // the mode here.
  VarCntrl::Scratches = 3;
  Build();
  Open();
  Click("ScratchButt");
  ASSERT_EQ(SlotsManager::MouseStats, "Scratching");
  Click("ScratchClose");
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  Open();
  EXPECT_EQ(TextOf("TxScratchButt"), "Scratch!");
  // Hiding the object directly stands for another panel taking its place, with no click on the
  // close control.
  Object("ScratchPanel").SetActive(false);
  SlotsManager::MouseStats = "Deleting";  // another mode is not the panel's to change
  Open();
  Object("ScratchPanel").SetActive(false);
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
}

}  // namespace
}  // namespace hatchery
