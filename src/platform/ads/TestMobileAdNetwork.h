#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/ads/CallbackThread.h"
#include "platform/ads/EachFrame.h"
#include "platform/ads/MobileAdNetwork.h"

namespace hatchery::ads {

class BannerBoard;
class TestRewardedVideoAd;

// Our stand-in for the mobile ad network, set by the settings "TestAds.MobileAds.*". Loads end after
// the load delay, filled or not; a load of an empty unit fails. A show runs the test ad; a rewarded
// video whose close control reports finished (the setting CloseResult) posts its reward, with the
// amount RewardAmount, to the network's own thread; its closed event follows on the main thread, as
// it does for a skip or any other result. Showing an ad that is not loaded, or while a test ad is on
// screen, shows nothing. A loaded banner is the strip at the bottom of the canvas.
class TestMobileAdNetwork final : public MobileAdNetwork, public EachFrame {
 public:
  TestMobileAdNetwork();
  ~TestMobileAdNetwork() override;

  void Initialize(std::string_view appId) override;
  std::unique_ptr<InterstitialAd> NewInterstitial(std::string_view adUnitId) override;
  RewardedVideoAd& RewardedVideo() override;
  std::unique_ptr<BannerView> NewBanner(std::string_view adUnitId, AdSize size, AdPosition position) override;

  const std::string& appId() const { return appId_; }
  // Once a frame: shows or takes away the banner strip, logs failed reward handlers.
  void Tick() override;
  // For tests: waits until the rewards posted so far have been delivered.
  bool WaitForRewards(std::chrono::milliseconds limit = std::chrono::seconds(5));
  std::thread::id rewardThreadId() { return thread_.id(); }

 private:
  std::string appId_;
  std::shared_ptr<BannerBoard> banners_;
  std::unique_ptr<TestRewardedVideoAd> rewarded_;
  CallbackThread thread_;  // declared last: it stops, after running what was posted, first
};

}  // namespace hatchery::ads
