#pragma once
#include <vector>

#include "platform/ads/MediationNetwork.h"
#include "platform/ads/Signal.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hatchery {

class RewardHider;

// The mediation network's rewarded videos for the scratch card (two per period while the card has
// room), and the start of its interstitial unit, which the idle interstitial falls back on.
class IronSourceAds : public Component {
 public:
  // Set in the scene.
  GameObject* luckyPanelRewardedVideoDone = nullptr;  // shown after a rewarded video
  GameObject* ScratchButtReward = nullptr;            // the video button
  GameObject* ScratchButtRewardLite = nullptr;        // its highlighted form
  Text* TxAvailableScratches = nullptr;
  hatchery::RewardHider* RewardHider = nullptr;  // when set, a reward refreshes the scratch labels through it
  bool Available = false;                        // the network's last availability report

  // Registers the handlers of the network's 14 events. Each enable registers them again in place of
  // the earlier ones, so every event reaches each handler once; they stay while the object is hidden.
  void OnEnable() override;
  void Start() override;

  void ShowRewardedVideo();

  void InterstitialAdReadyEvent() {}
  void InterstitialAdLoadFailedEvent(const ads::AdError&) {}
  void InterstitialAdShowFailedEvent(const ads::AdError&) {}
  void InterstitialAdShowSucceededEvent() {}
  void InterstitialAdClickedEvent() {}
  void InterstitialAdOpenedEvent() {}
  void InterstitialAdClosedEvent() {}
  void RewardedVideoAdOpenedEvent() {}
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdStartedEvent() {}
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdRewardedEvent(const ads::Placement& placement);
  void RewardedVideoAdShowFailedEvent(const ads::AdError& error);

 private:
  void HideVideoButtons();
  void HideVideoButtonsWhileUnavailable();
  void InitRewardedWithinTheCap();

  std::vector<ads::Subscription> handlers_;
};

}  // namespace hatchery
