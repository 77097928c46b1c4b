// The scratch panel's rewarded videos: two of the mediation network, then two of the engine maker's ad
// service in a period, while the card has room; what a skipped or failed video gives; the buttons.
#include <gtest/gtest.h>

#include <string>

#include "VideoPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/SlotsManager.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/UnityAdTest1.h"
#include "rewards/sScratchPanel.h"

namespace hatchery {
namespace {

using test::VideoPanelTest;

constexpr const char* kMediation = "mediation network";
constexpr const char* kEngineAds = "engine maker's ad service";

void Counts(int mediationVideos, int engineVideos, int scratches, int opened) {
  VarCntrl::MaxIronsourceRewardedVideo = mediationVideos;
  VarCntrl::MaxUnityRewardedVideo = engineVideos;
  VarCntrl::Scratches = scratches;
  VarCntrl::Scratches0to16 = opened;
}

TEST_F(VideoPanelTest, TheVideoOnOfferFollowsEachServicesCapAndTheRoomOnTheCard) {
  struct Case {
    int mediationVideos, engineVideos, scratches, opened;
    const char* shows;  // the network whose video the top video button plays; "" for none
  };
  const Case cases[] = {
      {0, 0, 0, 0, kMediation}, {1, 0, 0, 0, kMediation}, {1, 0, 11, 4, kMediation},
      {1, 0, 12, 4, ""},        {2, 0, 0, 0, kEngineAds}, {2, 1, 11, 4, kEngineAds},
      {2, 1, 12, 4, ""},        {2, 2, 0, 0, ""},         {3, 0, 0, 0, kEngineAds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mediationVideos << " and " << c.engineVideos << " videos, "
                                    << c.scratches << " + " << c.opened);
    ResetProcessState();
    SetUp();
    Counts(c.mediationVideos, c.engineVideos, c.scratches, c.opened);
    Build();
    Open();
    RunFor(5.1f);  // the loads, and the engine maker's button's poll every 150 frames
    EXPECT_EQ(Shown("ScratchButtRewardLite"), *c.shows != '\0') << "the highlighted button";
    const std::string button = VideoButton();
    if (!button.empty()) Click(button);
    EXPECT_EQ(AdOnScreen(), c.shows) << "clicked " << button;
  }
}

// A whole period: four videos, each +4 scratches and the panel that says so; then none; then the
// period's reset offers the mediation network's again.
TEST_F(VideoPanelTest, APeriodGivesTwoVideosOfEachServiceAndTheResetOffersThemAgain) {
  Build();
  Open();
  RunFor(1.1f);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(VideoButton(), "ScratchButtRewardLite");
    Watch("ScratchButtRewardLite");
    EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, n);
    EXPECT_EQ(VarCntrl::Scratches, 4 * n);
    EXPECT_EQ(TextOf("TxAvailableScratches"), std::to_string(4 * n));
    EXPECT_TRUE(Shown("VideoRewardDone"));
    EXPECT_TRUE(Click("VideoRewardDoneClose"));
    EXPECT_FALSE(Shown("ScratchButtRewardLite")) << "both buttons hide at the reward";
    RunFor(1.1f);
  }
  EXPECT_EQ(EngineAds().initialisations(), 2) << "each reward starts the engine maker's service";

  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    RunFor(5.1f);
    ASSERT_EQ(VideoButton(), "ScratchButtRewardLite");
    Watch("ScratchButtRewardLite");
    EXPECT_EQ(VarCntrl::MaxUnityRewardedVideo, n);
    EXPECT_EQ(VarCntrl::Scratches, 8 + 4 * n);
    EXPECT_EQ(TextOf("TxAvailableScratches"), std::to_string(8 + 4 * n)) << "the labels follow";
    EXPECT_TRUE(Shown("VideoRewardDone"));
    EXPECT_TRUE(LogContains("MaxUnityRewardedVideo:" + std::to_string(n)));
    EXPECT_TRUE(Click("VideoRewardDoneClose"));
  }
  RunFor(25);
  EXPECT_EQ(VideoButton(), "ScratchVideoButt");
  EXPECT_FALSE(Click("ScratchVideoButt")) << "no video is left: the button cannot be pressed";
  EXPECT_EQ(TextOf("ScratchVideoButtLabel"), "No video now");

  // The period ends with 16 cells' worth of scratches held; one is scratched, collected, and reset.
  Click("ScratchButt");
  ASSERT_EQ(SlotsManager::MouseStats, "Scratching");
  Click("RewardHider0");
  sScratchPanel::ScratchToReset = true;
  Click("ScratchClose");
  Object("ScratchPanel").SetActive(true);
  ComponentOf<sScratchPanel>("ScratchPanel").setSecondes();
  RunFor(0.2f);
  ASSERT_TRUE(Click("ButtReward0to16"));
  RunFor(0.2f);
  ASSERT_TRUE(Click("ButtResetRewards"));
  EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, 0);
  EXPECT_EQ(VarCntrl::MaxUnityRewardedVideo, 0);
  RunFor(1.1f);
  EXPECT_EQ(VideoButton(), "ScratchButtReward");
  Watch("ScratchButtReward");
  EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, 1);
}

TEST_F(VideoPanelTest, TheVideoThatFillsTheCardIsTheLastOneOffered) {
  Counts(1, 0, 11, 4);
  Build();
  Open();
  RunFor(1.1f);
  Watch("ScratchButtRewardLite");
  EXPECT_EQ(VarCntrl::Scratches, 15);
  EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, 2);
  RunFor(25);  // past the engine maker's polls and new starts
  EXPECT_EQ(EngineAds().initialisations(), 0) << "the card has no room: the service is not started";
  EXPECT_EQ(VideoButton(), "ScratchVideoButt");
  EXPECT_FALSE(Click("ScratchVideoButt"));
  EXPECT_EQ(AdOnScreen(), "");
}

TEST_F(VideoPanelTest, AServiceAtItsCapIsNotStartedAgain) {
  Counts(2, 2, 0, 0);
  Build();
  Open();
  RunFor(25);
  EXPECT_EQ(EngineAds().initialisations(), 0);
  EXPECT_EQ(AdOnScreen(), "");
}

TEST_F(VideoPanelTest, OnceTheMediationVideosAreUsedItsReportHidesTheButtonsAndTheEngineMakersTakeOver) {
  Counts(2, 0, 0, 0);
  Build();
  Open();
  ads::MediationNetwork::Instance().Init(Configuration::Get("MediationAppKey"),
                                         ads::MediationNetwork::kRewardedVideo);
  RunFor(1.1f);
  EXPECT_FALSE(Shown("ScratchButtReward"));
  EXPECT_FALSE(Shown("ScratchButtRewardLite"));
  RunFor(3.9f);  // 150 frames from the start
  EXPECT_TRUE(ComponentOf<Button>("ScratchVideoButt").interactable);
  EXPECT_TRUE(Shown("ScratchButtRewardLite"));
  EXPECT_EQ(TextOf("ScratchVideoButtLabel"), "\u25B6 Video +4");
}

TEST_F(VideoPanelTest, ASkippedOrFailedVideoGivesNothing) {
  struct Case {
    int mediationVideos;  // 0: the mediation network's video, 2: the engine maker's
    const char* closeResult;
    const char* end;  // the control that ends the test ad
    const char* log;  // what the engine maker's result logs
  };
  const Case cases[] = {
      {0, "finished", "TestAdSkip", ""},
      {0, "skipped", "TestAdClose", ""},
      {0, "failed", "TestAdClose", ""},
      {2, "finished", "TestAdSkip", "W The player skipped the video - DO NOT REWARD!"},
      {2, "skipped", "TestAdClose", "W The player skipped the video - DO NOT REWARD!"},
      {2, "failed", "TestAdClose", "E Video failed to show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mediationVideos << " " << c.closeResult << " " << c.end);
    ResetProcessState();
    SetUp();
    Configuration::Set("TestAds.Mediation.CloseResult", c.closeResult);
    Configuration::Set("TestAds.EngineAds.CloseResult", c.closeResult);
    Counts(c.mediationVideos, 0, 0, 0);
    Build();
    Open();
    RunFor(5.1f);
    Watch("ScratchButtRewardLite", c.end);
    EXPECT_EQ(VarCntrl::Scratches, 0);
    EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, c.mediationVideos);
    EXPECT_EQ(VarCntrl::MaxUnityRewardedVideo, 0);
    EXPECT_FALSE(Shown("VideoRewardDone"));
    if (*c.log) {
      EXPECT_TRUE(LogContains(c.log));
    }
    // The same service offers its video again.
    RunFor(5.1f);
    ASSERT_EQ(VideoButton(), "ScratchButtRewardLite");
    Click("ScratchButtRewardLite");
    EXPECT_EQ(AdOnScreen(), c.mediationVideos == 0 ? kMediation : kEngineAds);
  }
}

TEST_F(VideoPanelTest, AMediationRewardCountsOnceHoweverOftenTheAdsObjectWasShown) {
  Build();
  GameObject& ads = Object("Ads");
  for (int i = 0; i < 3; ++i) {
    ads.SetActive(false);
    ads.SetActive(true);
  }
  Open();
  RunFor(1.1f);
  Watch("ScratchButtRewardLite");
  EXPECT_EQ(VarCntrl::Scratches, 4);
  EXPECT_EQ(VarCntrl::MaxIronsourceRewardedVideo, 1);
}

// The engine maker's test script: it starts the service at its start, and shows the default ad once
// one is ready.
TEST_F(VideoPanelTest, TheEngineMakersTestScriptShowsItsDefaultAdOnceReady) {
  LoadScene("AdTest",
            [](Scene& s) { s.CreateObject("AdTest").AddComponent<UnityAdTest1>().gameId = "game-7"; });
  auto& script = ComponentOf<UnityAdTest1>("AdTest");
  script.ShowAd();
  Frames(1);
  EXPECT_TRUE(EngineAds().initialised());
  EXPECT_FALSE(EngineAds().testMode());
  EXPECT_EQ(AdOnScreen(), "");
  RunFor(1.1f);
  script.ShowAd();
  EXPECT_EQ(AdOnScreen(), kEngineAds);
}

}  // namespace
}  // namespace hatchery
