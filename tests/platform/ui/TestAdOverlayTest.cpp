// The full-canvas test ad every stand-in network shows, and how its layer keeps to the screen.
#include <gtest/gtest.h>

#include "platform/ads/StandInFixture.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ui/OverlayLayer.h"

namespace hatchery::test {
namespace {

using ads::AdEnd;
using ads::TestAdScreen::Open;

// Collects what the ad reports, in order of arrival. Tests compare the whole `ends` vector, so an
// end reported twice fails as surely as a missing one.
class TestAdScreenTest : public StandInFixture {
 protected:
  std::vector<AdEnd> ends;
  int clicks = 0;
  // Both callbacks write into the fixture, and the result is Open's own: false while another ad is
  // up.
  bool OpenAd(float length, bool skippable) {
    return Open(
        {"Rewarded video", "a network", length, skippable}, [this](AdEnd how) { ends.push_back(how); },
        [this] { ++clicks; });
  }
};

TEST_F(TestAdScreenTest, CountsDownOffersSkipWhileRunningAndCloseOnceOver) {
  ASSERT_TRUE(OpenAd(3, true));
  ASSERT_NE(Shown("TestAd"), nullptr);
  EXPECT_EQ(TextOf("TestAdTitle"), "Test ad");
  EXPECT_EQ(TextOf("TestAdKind"), "Rewarded video \u00b7 a network");
  EXPECT_EQ(TextOf("TestAdCountdown"), "3");
  EXPECT_NE(Shown("TestAdSkip"), nullptr);
  EXPECT_EQ(Shown("TestAdClose"), nullptr);
  RunFor(1);
  EXPECT_EQ(TextOf("TestAdCountdown"), "2");
  // 3 - 1 - 1.5 leaves half a second and the label still reads 1, so the countdown rounds up and 0
  // is kept for an ad that is really over.
  RunFor(1.5f);
  EXPECT_EQ(TextOf("TestAdCountdown"), "1");
  EXPECT_EQ(TextOf("TestAdHint"), "seconds left");
  EXPECT_FALSE(Click("TestAdClose"));
  RunFor(0.5f);
  EXPECT_EQ(TextOf("TestAdCountdown"), "0");
  EXPECT_EQ(TextOf("TestAdHint"), "Finished");
  EXPECT_EQ(Shown("TestAdSkip"), nullptr);
  ASSERT_TRUE(Click("TestAdClose"));
  EXPECT_EQ(ends, std::vector{AdEnd::Closed});
  EXPECT_EQ(Shown("TestAd"), nullptr) << "gone at once, so nothing else can click it";
  EXPECT_FALSE(ads::TestAdScreen::showing());
  Frames(1);
  // A hidden object would still be found by this search, so after one frame the ad must be
  // destroyed and not just inactive.
  EXPECT_EQ(Engine::Get().activeScene()->FindIncludingInactive("TestAd"), nullptr);
}

TEST_F(TestAdScreenTest, SkipEndsItEarlyAndAnUnskippableAdHasNoSkip) {
  ASSERT_TRUE(OpenAd(5, true));
  RunFor(1);
  ASSERT_TRUE(Click("TestAdSkip"));
  EXPECT_EQ(ends, std::vector{AdEnd::Skipped});

  ASSERT_TRUE(OpenAd(2, false));
  EXPECT_EQ(Shown("TestAdSkip"), nullptr);
  RunFor(2);
  EXPECT_EQ(Shown("TestAdSkip"), nullptr);
  ASSERT_TRUE(Click("TestAdClose"));
  // `ends` is not cleared between the two ads, so the first ad's Skipped stays at the front.
  EXPECT_EQ(ends, (std::vector{AdEnd::Skipped, AdEnd::Closed}));
}

TEST_F(TestAdScreenTest, AClickOnTheAdItselfIsAnAdClickAndEndsNothing) {
  ASSERT_TRUE(OpenAd(5, true));
  ASSERT_TRUE(Click("TestAd"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(ads::TestAdScreen::showing());
}

TEST_F(TestAdScreenTest, OneAdAtATimeAndANewOneMayOpenAsTheLastCloses) {
  // A network that shows its next ad from its closed event.
  bool second = false;
  // A length of 0 lets the ad be closed after a single frame. The next ad is opened from inside
  // the end callback, so the first must give up its place before it reports its end, or the inner
  // Open would be refused.
  ASSERT_TRUE(Open({"Interstitial", "n", 0, true}, [&](AdEnd) { second = OpenAd(4, true); }));
  EXPECT_FALSE(OpenAd(5, true));
  Frames(1);
  ASSERT_TRUE(Click("TestAdClose"));
  EXPECT_TRUE(second);
  EXPECT_EQ(TextOf("TestAdCountdown"), "4") << "the new ad, not the one going away";
  EXPECT_EQ(Shown("TestAd")->GetComponent<OverlayLayer>()->order, OverlayLayer::kAd);
}

TEST_F(TestAdScreenTest, DestroyedOrHiddenByTheSceneItComesBackWithItsCountdownWhereItWas) {
  ASSERT_TRUE(OpenAd(5, true));
  RunFor(1);
  // One second of five has run, so the ad that comes back must read 4. A restarted countdown would
  // read 5.
  GameObject::Destroy(Shown("TestAd"));
  Frames(1);
  Frames(1);
  ASSERT_NE(Shown("TestAd"), nullptr);
  EXPECT_EQ(TextOf("TestAdCountdown"), "4");
  Shown("TestAd")->SetActive(false);
  Frames(1);
  ASSERT_NE(Shown("TestAd"), nullptr);
  EXPECT_TRUE(ends.empty());
  // 1 + 4 seconds make up the original 5, so Close is offered without any time being added by the
  // loss or the hiding.
  RunFor(4);
  EXPECT_TRUE(Click("TestAdClose"));
  EXPECT_EQ(ends, std::vector{AdEnd::Closed});
}

TEST_F(TestAdScreenTest, ASceneChangeEndsTheShowCleanly) {
  ASSERT_TRUE(OpenAd(5, true));
  RunFor(1);
  LoadOtherScene();
  // Losing the scene has its own end value, so a network can tell it from a player's close or
  // skip.
  EXPECT_EQ(ends, std::vector{AdEnd::EndedWithScene});
  EXPECT_FALSE(ads::TestAdScreen::showing());
  Frames(2);
  EXPECT_EQ(Shown("TestAd"), nullptr);
  EXPECT_TRUE(OpenAd(1, true));
  EXPECT_NE(Shown("TestAd"), nullptr);
}

TEST_F(TestAdScreenTest, OpenedWhileASceneIsBeingBuiltItAppearsInTheNewScene) {
  LoadScene("Built", [this](Scene& s) {
    s.CreateObject("Root");
    OpenAd(5, true);
  });
  // The ad counts as showing as soon as the load returns, but its object is looked for only after
  // a frame.
  EXPECT_TRUE(ads::TestAdScreen::showing());
  Frames(1);
  EXPECT_NE(Shown("TestAd"), nullptr);
}

}  // namespace
}  // namespace hatchery::test
