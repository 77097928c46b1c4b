// The mediation network's stand-in: every path of its rewarded videos and interstitials, driven by
// the settings, on the engine's virtual time.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/StandInFixture.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TestMediationNetwork.h"

namespace hatchery::test {
namespace {

using ads::MediationNetwork;

// Records the 14 events, in order, while it lives: what a component holding them sees.
struct EventLog {
  // Refers to the fixture's trace. That vector sits in the base class and events in the derived
  // one, so the log is destroyed before the vector it writes to.
  std::vector<std::string>& out;
  // Holds the subscriptions for the life of the log. Destroying the log ends them, which the scene
  // change test uses to play a listener that has gone.
  std::vector<ads::Subscription> held;
  explicit EventLog(std::vector<std::string>& trace) : out(trace) {
    auto& e = MediationNetwork::Instance().events;
    // The handlers keep this log's address, so the log must stay where it was built while it is
    // subscribed. The fixture creates it on the heap and never moves the object itself.
    auto mark = [this](std::string what) { return [this, what] { out.push_back(what); }; };
    // Puts the error code behind the event's name, so a failure with code 509 is recorded as
    // "rv.showFailed 509" and the tests can tell the causes apart.
    auto error = [this](std::string what) {
      return [this, what](const ads::AdError& err) { out.push_back(what + " " + std::to_string(err.code)); };
    };
    held.push_back(e.interstitialAdReady.Subscribe(mark("i.ready")));
    held.push_back(e.interstitialAdLoadFailed.Subscribe(error("i.loadFailed")));
    held.push_back(e.interstitialAdShowFailed.Subscribe(error("i.showFailed")));
    held.push_back(e.interstitialAdShowSucceeded.Subscribe(mark("i.showSucceeded")));
    held.push_back(e.interstitialAdClicked.Subscribe(mark("i.clicked")));
    held.push_back(e.interstitialAdOpened.Subscribe(mark("i.opened")));
    held.push_back(e.interstitialAdClosed.Subscribe(mark("i.closed")));
    held.push_back(e.rewardedVideoAdOpened.Subscribe(mark("rv.opened")));
    held.push_back(e.rewardedVideoAdClosed.Subscribe(mark("rv.closed")));
    held.push_back(e.rewardedVideoAvailabilityChanged.Subscribe(
        [this](bool available) { out.push_back(available ? "rv.available" : "rv.unavailable"); }));
    held.push_back(e.rewardedVideoAdStarted.Subscribe(mark("rv.started")));
    held.push_back(e.rewardedVideoAdEnded.Subscribe(mark("rv.ended")));
    held.push_back(e.rewardedVideoAdRewarded.Subscribe([this](const ads::Placement& p) {
      out.push_back("rv.rewarded " + p.name + " " + std::to_string(p.rewardAmount));
    }));
    held.push_back(e.rewardedVideoAdShowFailed.Subscribe(error("rv.showFailed")));
  }
};

class MediationTest : public StandInFixture {
 protected:
  // Subscribes after the base class has set up the engine and scene, and before a test calls Init,
  // so the first availability report is not missed.
  void SetUp() override {
    StandInFixture::SetUp();
    events = std::make_unique<EventLog>(trace);
  }
  MediationNetwork& net() { return MediationNetwork::Instance(); }
  // Hands over the events recorded so far and leaves the trace empty, so each check covers just
  // what happened since the last Take. A step whose events don't matter still has to call it, or
  // they would show up in the next check.
  std::vector<std::string> Take() { return std::exchange(trace, {}); }
  // A rewarded video made available with the default settings (1 s load).
  void MakeAvailable() {
    net().Init("abcdef12", MediationNetwork::kRewardedVideo);
    RunFor(1.1f);
    // Checks for exactly one event and consumes it, so the calling test starts with an empty
    // trace.
    ASSERT_EQ(Take(), std::vector<std::string>{"rv.available"});
  }
  std::unique_ptr<EventLog> events;
};

TEST_F(MediationTest, ARewardedVideoLoadsAfterTheDelayAndAWatchedOneRewardsThenTheNextLoads) {
  Set("TestAds.Mediation.RewardAmount", "4");
  net().Init("abcdef12", MediationNetwork::kRewardedVideo);
  RunFor(0.9f);
  EXPECT_TRUE(trace.empty()) << "no report before the load delay";
  // 0.9 s and 0.2 s add up to 1.1 s, which crosses the 1 s default delay between the two checks.
  RunFor(0.2f);
  EXPECT_EQ(Take(), std::vector<std::string>{"rv.available"});

  net().ShowRewardedVideo();
  // No frame runs between the show and this check, so the three events are raised inside the call.
  // Unavailable comes before started because the loaded video is spent as soon as it opens.
  EXPECT_EQ(Take(), (std::vector<std::string>{"rv.opened", "rv.unavailable", "rv.started"}));
  EXPECT_EQ(TextOf("TestAdKind"), "Rewarded video \u00b7 mediation network");
  RunFor(5);
  ASSERT_TRUE(Click("TestAdClose"));
  // The reward is reported between ended and closed, so a listener that acts on closed already
  // knows about it. The 4 is the amount set at the top of the test.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"rv.ended", "rv.rewarded DefaultRewardedVideo 4", "rv.closed"}));
  RunFor(1.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"rv.available"}) << "the next video loads by itself";
}

TEST_F(MediationTest, HowAClosedOrSkippedVideoEndsFollowsTheSettings) {
  // One way to end a video: the setting in force, the control that is clicked, and the events
  // expected from that click.
  struct Case {
    const char* closeResult;
    const char* control;
    std::vector<std::string> after;
  };
  // The close control follows the setting, while the skip control gives a plain close even when
  // the setting says finished. A failed close ends with the show failure and raises no closed
  // event, so a listener cannot count on closed after every opened.
  const std::vector<Case> cases = {
      {"finished", "TestAdClose", {"rv.ended", "rv.rewarded DefaultRewardedVideo 1", "rv.closed"}},
      {"skipped", "TestAdClose", {"rv.closed"}},
      {"failed", "TestAdClose", {"rv.showFailed 530"}},
      {"finished", "TestAdSkip", {"rv.closed"}},
  };
  MakeAvailable();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.closeResult) + " by " + c.control);
    Set("TestAds.Mediation.CloseResult", c.closeResult);
    net().ShowRewardedVideo();
    Take();
    // Wrapping the name in std::string compares the text, where two char pointers would compare
    // addresses. The close control gets the full 5 s of the video, the skip control 1 s.
    RunFor(std::string(c.control) == "TestAdClose" ? 5.0f : 1.0f);
    ASSERT_TRUE(Click(c.control));
    EXPECT_EQ(Take(), c.after);
    EXPECT_FALSE(ads::TestAdScreen::showing());
    // Waits for the replacement video, since the next case shows again without calling Init.
    RunFor(1.1f);
    EXPECT_EQ(Take(), std::vector<std::string>{"rv.available"});
  }
}

TEST_F(MediationTest, WithoutFillItReportsUnavailableOnceAndAShowFailsAtOnce) {
  Set("TestAds.Mediation.Fill", "false");
  net().Init("abcdef12", MediationNetwork::kRewardedVideo);
  RunFor(1.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"rv.unavailable"});
  // This load fails to fill as well, but availability was already reported as false. The event
  // marks a change of state, not the end of a load.
  net().Init("abcdef12", MediationNetwork::kRewardedVideo);
  RunFor(1.1f);
  EXPECT_TRUE(trace.empty()) << "an unchanged availability is not reported again";
  net().ShowRewardedVideo();
  EXPECT_EQ(Take(), std::vector<std::string>{"rv.showFailed 509"});
  EXPECT_FALSE(ads::TestAdScreen::showing());

  Set("TestAds.Mediation.Fill", "true");
  net().Init("abcdef12", MediationNetwork::kRewardedVideo);
  RunFor(1.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"rv.available"}) << "initialising again retries";
}

TEST_F(MediationTest, AnUnavailableNetworkOrAMissingKeyInitialisesNothing) {
  Set("TestAds.Mediation.Available", "false");
  net().Init("abcdef12");
  RunFor(2);
  // Both calls fail before another frame runs, and each with its own code: 510 for loading on an
  // uninitialised unit, 509 for showing with no video.
  net().LoadInterstitial();
  net().ShowRewardedVideo();
  EXPECT_EQ(Take(), (std::vector<std::string>{"i.loadFailed 510", "rv.showFailed 509"}));
  EXPECT_TRUE(LogContains("not available"));

  Set("TestAds.Mediation.Available", "true");
  // The network is available again here, so the second 510 is down to the empty key alone.
  net().Init("", MediationNetwork::kInterstitial);
  net().LoadInterstitial();
  EXPECT_EQ(Take(), std::vector<std::string>{"i.loadFailed 510"});
  EXPECT_TRUE(LogContains("no application key"));
}

TEST_F(MediationTest, TheKeyAloneInitialisesEveryUnitAndIntegrationIsChecked) {
  auto& standIn = dynamic_cast<ads::TestMediationNetwork&>(net());
  // Leaving out the unit argument initialises all three units, while the other tests name the one
  // they want.
  net().Init("abcdef12");
  for (auto unit :
       {MediationNetwork::kRewardedVideo, MediationNetwork::kInterstitial, MediationNetwork::kOfferwall})
    EXPECT_TRUE(standIn.initialised(unit)) << unit;
  net().ValidateIntegration();
  EXPECT_TRUE(LogContains("units initialised: rewardedvideo interstitial offerwall"));
  net().Init("abcdef12", "banner");
  EXPECT_TRUE(LogContains("no ad unit banner"));
  EXPECT_FALSE(standIn.paused());
  net().OnApplicationPause(true);
  EXPECT_TRUE(standIn.paused());
  net().OnApplicationPause(false);
  EXPECT_FALSE(standIn.paused());
}

TEST_F(MediationTest, AnInterstitialLoadsOnRequestShowsOnceAndReportsClicksAndClose) {
  net().Init("abcdef12", MediationNetwork::kInterstitial);
  net().LoadInterstitial();
  EXPECT_FALSE(net().IsInterstitialReady());
  RunFor(1.1f);
  EXPECT_TRUE(net().IsInterstitialReady());
  EXPECT_EQ(Take(), std::vector<std::string>{"i.ready"});

  net().ShowInterstitial();
  EXPECT_EQ(Take(), (std::vector<std::string>{"i.opened", "i.showSucceeded"}));
  EXPECT_FALSE(net().IsInterstitialReady()) << "one load serves one show";
  EXPECT_EQ(TextOf("TestAdKind"), "Interstitial \u00b7 mediation network");
  // Clicks the ad itself and not one of its controls. The ad stays open after that, which is why
  // the skip control can still be clicked below.
  ASSERT_TRUE(Click("TestAd"));
  EXPECT_EQ(Take(), std::vector<std::string>{"i.clicked"});
  ASSERT_TRUE(Click("TestAdSkip"));
  EXPECT_EQ(Take(), std::vector<std::string>{"i.closed"});

  // Nothing was loaded after the first show, so this one is refused with 520.
  net().ShowInterstitial();
  EXPECT_EQ(Take(), std::vector<std::string>{"i.showFailed 520"});
}

TEST_F(MediationTest, InterstitialLoadsFollowFillAndAFailedCloseIsAShowFailure) {
  Set("TestAds.Mediation.Fill", "false");
  net().Init("abcdef12", MediationNetwork::kInterstitial);
  net().LoadInterstitial();
  RunFor(1.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"i.loadFailed 508"});

  Set("TestAds.Mediation.Fill", "true");
  Set("TestAds.Mediation.LoadDelay", "0");
  Set("TestAds.Mediation.CloseResult", "failed");
  // Loads again without another Init: the new fill, delay and close result all take effect on an
  // interstitial that was initialised under the old ones.
  net().LoadInterstitial();
  EXPECT_TRUE(net().IsInterstitialReady()) << "a load without delay is ready within its frame";
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"i.ready"});
  net().ShowInterstitial();
  RunFor(5);
  ASSERT_TRUE(Click("TestAdClose"));
  // Success was reported when the ad opened, so 530 arrives after showSucceeded. A listener has to
  // cope with both for the same show.
  EXPECT_EQ(Take(), (std::vector<std::string>{"i.opened", "i.showSucceeded", "i.showFailed 530"}));
}

TEST_F(MediationTest, AShowWhileAnotherTestAdIsOnScreenFails) {
  MakeAvailable();
  // The video is loaded at this point, so code 521 stands for the occupied screen and not for a
  // missing ad.
  ASSERT_TRUE(ads::TestAdScreen::Open({"Rewarded video", "another network", 5, true}, nullptr));
  net().ShowRewardedVideo();
  EXPECT_EQ(Take(), std::vector<std::string>{"rv.showFailed 521"});
}

TEST_F(MediationTest, ASceneChangeEndsTheVideoSilentlyAndGoneListenersAreNeverCalled) {
  MakeAvailable();
  net().ShowRewardedVideo();
  Take();
  // Goes before the scene change, so that whatever the change or the reload after it raises has no
  // log to reach.
  events.reset();  // the component that listened goes with its scene
  LoadOtherScene();
  EXPECT_FALSE(ads::TestAdScreen::showing());
  RunFor(1.1f);
  EXPECT_TRUE(trace.empty());

  events = std::make_unique<EventLog>(trace);
  // The new log joined after the video had become available and heard no event for it. Showing
  // straight away is how the test proves that the reload took place.
  net().ShowRewardedVideo();
  EXPECT_EQ(Take(), (std::vector<std::string>{"rv.opened", "rv.unavailable", "rv.started"}))
      << "the next video loaded after the cut-short one";
}

TEST_F(MediationTest, AFailingListenerIsLoggedAndTheOthersStillHearTheEvent) {
  // Subscribed after the fixture's log and before the later handler, so the throw falls between
  // two healthy ones. Both must still hear the event. The returned subscriptions are kept in
  // locals because dropping one would disconnect its handler.
  auto failing = net().events.rewardedVideoAvailabilityChanged.Subscribe(
      [](bool) { throw std::runtime_error("no such panel"); });
  auto later =
      net().events.rewardedVideoAvailabilityChanged.Subscribe([this](bool) { trace.push_back("later"); });
  net().Init("abcdef12", MediationNetwork::kRewardedVideo);
  RunFor(1.1f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"rv.available", "later"}));
  EXPECT_TRUE(LogContains("rewarded video availability changed handler failed: no such panel"));
}

}  // namespace
}  // namespace hatchery::test
