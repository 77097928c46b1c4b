// The engine maker's ad service stand-in: support, readiness, show results, on virtual time.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/StandInFixture.h"
#include "platform/ads/EngineAdService.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TestEngineAdService.h"

namespace hatchery::test {
namespace {

using ads::EngineAdService;
using ads::ShowResult;

class EngineAdsTest : public StandInFixture {
 protected:
  EngineAdService& ads() { return EngineAdService::Instance(); }
  ads::TestEngineAdService& standIn() { return dynamic_cast<ads::TestEngineAdService&>(ads()); }
  // Callback results in order of arrival. A test that shows more than once either clears this
  // first or expects the earlier results in front.
  std::vector<ShowResult> results;
  void Show() {
    ads().Show("rewardedVideo", [this](ShowResult r) { results.push_back(r); });
  }
  // One second matches the default load delay. The ASSERT leaves this helper but not the test that
  // called it, so a failed load is reported here and the caller still runs on.
  void InitAndLoad() {
    ads().Initialize("local-engine-ads", false);
    RunFor(1);
    ASSERT_TRUE(ads().IsReady("rewardedVideo"));
  }
};

TEST_F(EngineAdsTest, SupportFollowsTheAvailabilitySetting) {
  EXPECT_TRUE(ads().IsSupported());
  Set("TestAds.EngineAds.Available", "false");
  EXPECT_FALSE(ads().IsSupported());
  ads().Initialize("local-engine-ads", false);
  RunFor(2);
  EXPECT_FALSE(ads().IsReady("rewardedVideo"));
  EXPECT_FALSE(standIn().initialised());
}

TEST_F(EngineAdsTest, APlacementIsReadyAfterTheLoadDelayAndEveryCloseResultReachesTheCallback) {
  ads().Initialize("local-engine-ads", false);
  EXPECT_FALSE(standIn().testMode());
  EXPECT_FALSE(ads().IsReady("rewardedVideo"));
  // 0.9 s stays under the 1 s delay, and the further 0.15 s brings the total to 1.05 s, just past
  // it.
  RunFor(0.9f);
  EXPECT_FALSE(ads().IsReady("rewardedVideo"));
  RunFor(0.15f);
  EXPECT_TRUE(ads().IsReady("rewardedVideo"));
  EXPECT_TRUE(ads().IsReady(EngineAdService::kDefaultPlacement));

  for (auto [setting, result] :
       {std::pair{"finished", ShowResult::Finished}, std::pair{"skipped", ShowResult::Skipped},
        std::pair{"failed", ShowResult::Failed}}) {
    SCOPED_TRACE(setting);
    results.clear();
    // The setting changes while an ad is already loaded, and the show that follows still obeys it,
    // so no new Initialize is needed between the cases.
    Set("TestAds.EngineAds.CloseResult", setting);
    ASSERT_TRUE(ads().IsReady("rewardedVideo"));
    Show();
    EXPECT_FALSE(ads().IsReady("rewardedVideo")) << "the shown ad is spent";
    EXPECT_EQ(TextOf("TestAdKind"), "Rewarded video \u00b7 engine maker's ad service");
    // Five seconds is the default length. The results stay empty even then, because the callback
    // waits for the click on the close control and not for the end of the video.
    RunFor(5);
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(Click("TestAdClose"));
    EXPECT_EQ(results, std::vector{result});
    RunFor(1);  // the next ad loads by itself
  }
}

TEST_F(EngineAdsTest, ASkippedVideoReportsSkippedWhateverTheCloseResult) {
  // The close result keeps its default, finished, so the skipped result can only stem from the
  // skip control.
  InitAndLoad();
  Show();
  RunFor(2);
  ASSERT_TRUE(Click("TestAdSkip"));
  EXPECT_EQ(results, std::vector{ShowResult::Skipped});
}

TEST_F(EngineAdsTest, ShowingWhatIsNotReadyFailsAtOnce) {
  Show();
  EXPECT_EQ(results, std::vector{ShowResult::Failed}) << "not initialised";
  InitAndLoad();
  EXPECT_FALSE(ads().IsReady("")) << "no placement";
  // Takes the screen with an ad that belongs to nobody under test and has no callback. The loaded
  // video therefore cannot open, and its failure is added behind the one from the show before
  // initialising.
  ASSERT_TRUE(ads::TestAdScreen::Open({"Interstitial", "another network", 5, true}, nullptr));
  Show();
  EXPECT_EQ(results, (std::vector{ShowResult::Failed, ShowResult::Failed})) << "the screen is taken";
  EXPECT_TRUE(ads().IsReady("rewardedVideo")) << "a refused show spends nothing";
}

TEST_F(EngineAdsTest, WithoutFillNothingIsReadyUntilItIsInitialisedAgainWithFill) {
  Set("TestAds.EngineAds.Fill", "false");
  ads().Initialize("local-engine-ads", false);
  RunFor(3);
  EXPECT_FALSE(ads().IsReady("rewardedVideo"));
  Set("TestAds.EngineAds.Fill", "true");
  // Three seconds is well past the load delay, so the setting alone does not restart a load that
  // got no fill. The second Initialize does.
  RunFor(3);
  EXPECT_FALSE(ads().IsReady("rewardedVideo"));
  ads().Initialize("local-engine-ads", false);
  RunFor(1);
  EXPECT_TRUE(ads().IsReady("rewardedVideo"));
  EXPECT_EQ(standIn().initialisations(), 2);
}

TEST_F(EngineAdsTest, AnEmptyGameIdInitialisesNothing) {
  ads().Initialize("", false);
  RunFor(2);
  EXPECT_FALSE(ads().IsReady("rewardedVideo"));
  EXPECT_TRUE(LogContains("no game id"));
}

TEST_F(EngineAdsTest, ASceneChangeDropsTheCallbackUncalled) {
  InitAndLoad();
  Show();
  LoadOtherScene();
  // Six seconds outlasts the 5 s video, so a callback that was merely late would have arrived by
  // now.
  RunFor(6);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(ads::TestAdScreen::showing());
  RunFor(1);
  EXPECT_TRUE(ads().IsReady("rewardedVideo"));
}

}  // namespace
}  // namespace hatchery::test
