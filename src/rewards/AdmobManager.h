#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/MobileAdNetwork.h"
#include "platform/ads/Signal.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The mobile ad network in the game scene: the banner at the bottom, and the rewarded video that
// doubles the offline coins while the game manager's offer counts down.
class AdmobManager : public Component {
 public:
  static inline bool canShowRewardedVideo = false;  // the offer runs: a video may be shown

  std::string appID;                              // a setting
  std::string bannerID;                           // a setting
  std::unique_ptr<ads::BannerView> bannerView;    // replaced by each banner request
  ads::RewardedVideoAd* rewardedVideo = nullptr;  // the network's shared one, taken at start
  std::atomic<std::int32_t> rewardAmount{0};      // handed over by the network's thread
  // Set in the scene.
  Text* Txx2CoinsVideoCountdown = nullptr;  // the offer's countdown, the game manager's too
  GameObject* x2VideoPanel = nullptr;
  GameObject* ObjTxX2 = nullptr;  // shown once the offline coins are doubled
  Text* TxOfflineCoins = nullptr;

  void Awake() override;
  void Start() override;
  // The offer step, then the reward step.
  void Update() override;

  void RequestRewardVideo();
  void ReqViD() { RequestRewardVideo(); }
  void RequsetBanner();
  void OnClickShowbanner() { RequsetBanner(); }
  void ShowRewardedVideoX2Coins();

  // On the network's own thread: only hands the amount over.
  void HandleRewardBasedVideoRewarded(const ads::Reward& reward);
  void HandleRewardBasedVideoClosed() {}

  static void ResetStatics();

 private:
  void TakeReward();
  // Declared after rewardAmount: they go first, and a reward still being delivered is waited for.
  ads::Subscription rewarded_, closed_;
};

}  // namespace hatchery
