// The mobile ad network's stand-in: the rewarded video whose reward arrives on the network's own
// thread, interstitials per unit, and the banner strip.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/ads/StandInFixture.h"
#include "platform/ads/BannerArea.h"
#include "platform/ads/MobileAdNetwork.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TestMobileAdNetwork.h"
#include "platform/ui/OverlayLayer.h"

namespace hatchery::test {
namespace {

using ads::AdRequest;
using ads::MobileAdNetwork;

class MobileAdsTest : public StandInFixture {
 protected:
  MobileAdNetwork& net() { return MobileAdNetwork::Instance(); }
  // Gives access to what the public interface lacks, such as WaitForRewards and the id of the
  // reward thread. A wrong type throws std::bad_cast.
  ads::TestMobileAdNetwork& standIn() { return dynamic_cast<ads::TestMobileAdNetwork&>(net()); }
};

// What the game's manager does with the reward: only hands it over, through an atomic integer.
struct RewardHandOver {
  std::atomic<int> amount{0};
  std::atomic<int> deliveries{0};
  // Guards the thread id, which the network's thread writes and the test thread reads. The two
  // counters are atomic and need no lock.
  std::mutex lock;
  std::thread::id thread;
  // The rewarded subscription is declared after the fields its handler writes, so it is destroyed
  // before them and no reward can land in a field that has gone.
  ads::Subscription rewarded, closed;
  std::vector<std::thread::id> closedOn;
  explicit RewardHandOver(ads::RewardedVideoAd& video) {
    rewarded = video.adRewarded.Subscribe([this](const ads::Reward& r) {
      {
        std::lock_guard hold(lock);
        thread = std::this_thread::get_id();
      }
      // The amount is stored before the delivery is counted, so a reader that sees the count go up
      // also sees the amount that belongs to it.
      amount.store(r.amount);
      deliveries.fetch_add(1);
    });
    // Needs no lock, since closed is raised on the main thread, as the first test below confirms
    // by comparing ids.
    closed = video.adClosed.Subscribe([this] { closedOn.push_back(std::this_thread::get_id()); });
  }
};

TEST_F(MobileAdsTest, AWatchedRewardedVideoHandsItsRewardOverFromTheNetworksOwnThread) {
  Set("TestAds.MobileAds.RewardAmount", "7");
  net().Initialize("local-mobile-ads-app");
  EXPECT_EQ(standIn().appId(), "local-mobile-ads-app");
  auto& video = net().RewardedVideo();
  EXPECT_EQ(&video, &net().RewardedVideo()) << "one shared object";
  RewardHandOver game(video);

  video.LoadAd(AdRequest{}, "local-rewarded");
  EXPECT_FALSE(video.IsLoaded());
  RunFor(1);
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  EXPECT_EQ(TextOf("TestAdKind"), "Rewarded video \u00b7 mobile ad network");
  EXPECT_FALSE(video.IsLoaded()) << "a new load is the game's to ask for";
  RunFor(5);
  ASSERT_TRUE(Click("TestAdClose"));
  // The click returns on the main thread while the reward travels on another. Without this wait
  // the checks below could run before the handler does.
  ASSERT_TRUE(standIn().WaitForRewards());

  EXPECT_EQ(game.deliveries.load(), 1);
  // The exchange takes the amount and leaves 0 in one step, so the 7 cannot be granted twice and a
  // reward arriving in between is not lost.
  EXPECT_EQ(game.amount.exchange(0), 7) << "the next frame takes it with an atomic exchange";
  std::lock_guard hold(game.lock);
  EXPECT_NE(game.thread, std::this_thread::get_id());
  EXPECT_EQ(game.thread, standIn().rewardThreadId());
  EXPECT_EQ(game.closedOn, std::vector{std::this_thread::get_id()}) << "closed comes on the main thread";
}

TEST_F(MobileAdsTest, OnlyAFinishedVideoRewards) {
  auto& video = net().RewardedVideo();
  RewardHandOver game(video);
  // Three ways to end short of a reward: skipping although the setting says finished, and closing
  // with skipped or failed. The video is loaded anew for each, because this network does not load
  // the next one by itself.
  for (auto [closeResult, control] :
       {std::pair{"finished", "TestAdSkip"}, std::pair{"skipped", "TestAdClose"},
        std::pair{"failed", "TestAdClose"}}) {
    SCOPED_TRACE(std::string(closeResult) + " by " + control);
    Set("TestAds.MobileAds.CloseResult", closeResult);
    video.LoadAd(AdRequest{}, "local-rewarded");
    RunFor(1);
    video.Show();
    RunFor(std::string(control) == "TestAdClose" ? 5.0f : 1.0f);
    ASSERT_TRUE(Click(control));
  }
  // Waiting first gives the zero its meaning, since a reward still on its way would otherwise be
  // missed.
  ASSERT_TRUE(standIn().WaitForRewards());
  EXPECT_EQ(game.deliveries.load(), 0);
  EXPECT_EQ(game.closedOn.size(), 3u);
}

TEST_F(MobileAdsTest, AFailingRewardHandlerIsLoggedOnTheMainThreadAtTheNextFrame) {
  auto& video = net().RewardedVideo();
  auto failing = video.adRewarded.Subscribe([](const ads::Reward&) { throw std::runtime_error("boom"); });
  // With no length to sit through, one frame is enough before the close control can be clicked.
  Set("TestAds.MobileAds.Length", "0");
  video.LoadAd(AdRequest{}, "local-rewarded");
  RunFor(1);
  video.Show();
  Frames(1);
  ASSERT_TRUE(Click("TestAdClose"));
  ASSERT_TRUE(standIn().WaitForRewards());
  // The handler has already thrown on the network's thread, yet nothing is logged until the main
  // thread runs its next frame. The order of these checks pins that hand-over down.
  EXPECT_FALSE(LogContains("boom"));
  Frames(1);
  EXPECT_TRUE(LogContains("rewarded video rewarded handler failed: boom"));
}

TEST_F(MobileAdsTest, LoadsFollowFillAndAvailabilityAndNeedAUnit) {
  auto& video = net().RewardedVideo();
  Set("TestAds.MobileAds.Fill", "false");
  video.LoadAd(AdRequest{}, "local-rewarded");
  RunFor(2);
  EXPECT_FALSE(video.IsLoaded());
  // Showing with nothing loaded leaves a log line and opens no screen.
  video.Show();
  EXPECT_FALSE(ads::TestAdScreen::showing());
  EXPECT_TRUE(LogContains("no Rewarded video to show"));

  // Fill is restored before availability is taken away, so each part of this test has a single
  // reason for its load to fail.
  Set("TestAds.MobileAds.Fill", "true");
  Set("TestAds.MobileAds.Available", "false");
  auto interstitial = net().NewInterstitial("local-interstitial");
  interstitial->LoadAd(AdRequest{});
  RunFor(2);
  EXPECT_FALSE(interstitial->IsLoaded());

  Set("TestAds.MobileAds.Available", "true");
  auto noUnit = net().NewInterstitial("");
  noUnit->LoadAd(AdRequest{});
  RunFor(2);
  EXPECT_FALSE(noUnit->IsLoaded());
  EXPECT_TRUE(LogContains("an interstitial needs an ad unit"));
}

TEST_F(MobileAdsTest, AnInterstitialShowsOnceAndPlaysOnWhenTheGameDropsItsObject) {
  auto interstitial = net().NewInterstitial("local-interstitial");
  int closed = 0;
  auto onClosed = interstitial->adClosed.Subscribe([&] { ++closed; });
  interstitial->LoadAd(AdRequest{});
  RunFor(1);
  ASSERT_TRUE(interstitial->IsLoaded());
  interstitial->Show();
  EXPECT_EQ(TextOf("TestAdKind"), "Interstitial \u00b7 mobile ad network");
  // No time passes between the show and this click, so an interstitial can be skipped at once.
  ASSERT_TRUE(Click("TestAdSkip"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(interstitial->IsLoaded());

  // As the game does: show, then at once a new object for the next one.
  interstitial->LoadAd(AdRequest{});
  RunFor(1);
  interstitial->Show();
  // Assigning the new object destroys the one whose ad is on screen. The ad plays on regardless,
  // but the subscription belonged to the old object, so the count stays at the 1 from the first
  // show.
  interstitial = net().NewInterstitial("local-interstitial");
  EXPECT_TRUE(ads::TestAdScreen::showing());
  RunFor(5);
  ASSERT_TRUE(Click("TestAdClose"));
  EXPECT_EQ(closed, 1) << "the dropped object's event goes nowhere";
}

TEST_F(MobileAdsTest, ALoadedBannerIsTheBottomStripAcrossScenesUntilItsViewIsDropped) {
  auto banner = net().NewBanner("local-banner", ads::AdSize::Banner, ads::AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  Frames(1);
  // One frame is far less than the 1 s load delay, so there must be no strip yet.
  EXPECT_EQ(Shown("TestBanner"), nullptr);
  RunFor(1);
  GameObject* strip = Shown("TestBanner");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->transform.localPosition, (Vector3{0, 1770, 0}));
  EXPECT_EQ(strip->transform.size, (Vector2{1080, 150}));
  EXPECT_EQ(strip->GetComponent<OverlayLayer>()->order, OverlayLayer::kBanner);
  EXPECT_EQ(TextOf("TestBannerTitle"), "Test banner");
  EXPECT_EQ(TextOf("TestBannerUnit"), "mobile ad network \u00b7 local-banner");
  // The reserved height equals the strip's own 150. It returns to 0 once the view is dropped, so
  // layouts that read it can follow the banner.
  EXPECT_EQ(ads::BannerArea::Height(), 150);

  LoadOtherScene();
  Frames(1);
  EXPECT_NE(Shown("TestBanner"), nullptr) << "a banner stays on screen over the next scene";
  // The first scene's object is gone, which proves that the scene really changed under the banner.
  EXPECT_EQ(Shown("World"), nullptr);

  banner.reset();
  // The removal is checked after a full frame, not right after the reset.
  Frames(1);
  EXPECT_EQ(Shown("TestBanner"), nullptr);
  EXPECT_EQ(ads::BannerArea::Height(), 0);
}

TEST_F(MobileAdsTest, ABannerWithoutFillShowsNothingAndANewRequestReplacesTheOld) {
  Set("TestAds.MobileAds.Fill", "false");
  auto banner = net().NewBanner("local-banner", ads::AdSize::Banner, ads::AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  RunFor(2);
  EXPECT_EQ(Shown("TestBanner"), nullptr);
  EXPECT_EQ(ads::BannerArea::Height(), 0);

  Set("TestAds.MobileAds.Fill", "true");
  banner = net().NewBanner("first-unit", ads::AdSize::Banner, ads::AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  RunFor(1);
  EXPECT_EQ(TextOf("TestBannerUnit"), "mobile ad network \u00b7 first-unit");
  // The second view is created before the assignment destroys the first, so for a moment both
  // exist.
  banner = net().NewBanner("second-unit", ads::AdSize::Banner, ads::AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  RunFor(1);
  EXPECT_EQ(TextOf("TestBannerUnit"), "mobile ad network \u00b7 second-unit");
  int strips = 0;
  // Adds 1 for each active object with the strip's name. A lookup by name could not tell one strip
  // from two.
  Engine::Get().activeScene()->ForEachObject(
      [&](GameObject& o) { strips += o.name() == "TestBanner" && o.activeSelf(); });
  EXPECT_EQ(strips, 1);
}

TEST_F(MobileAdsTest, ATestAdCoversTheBanner) {
  auto banner = net().NewBanner("local-banner", ads::AdSize::Banner, ads::AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  RunFor(1);
  ASSERT_TRUE(ads::TestAdScreen::Open({"Interstitial", "n", 5, true}, nullptr));
  // The layer with the lower order lies underneath, so the banner must stay below the full-screen
  // ad.
  EXPECT_LT(Shown("TestBanner")->GetComponent<OverlayLayer>()->order,
            Shown("TestAd")->GetComponent<OverlayLayer>()->order);
}

}  // namespace
}  // namespace hatchery::test
