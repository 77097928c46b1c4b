#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/AdTypes.h"
#include "platform/ads/Signal.h"

namespace hatchery::ads {

// The placement a rewarded video was watched for.
struct Placement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

// The mediation network's events. All arrive on the main thread, during a frame or inside the call
// that caused them (a show that cannot start fails at once).
struct MediationEvents {
  Signal<> interstitialAdReady{"interstitial ad ready"};
  Signal<const AdError&> interstitialAdLoadFailed{"interstitial ad load failed"};
  Signal<const AdError&> interstitialAdShowFailed{"interstitial ad show failed"};
  Signal<> interstitialAdShowSucceeded{"interstitial ad show succeeded"};
  Signal<> interstitialAdClicked{"interstitial ad clicked"};
  Signal<> interstitialAdOpened{"interstitial ad opened"};
  Signal<> interstitialAdClosed{"interstitial ad closed"};
  Signal<> rewardedVideoAdOpened{"rewarded video ad opened"};
  Signal<> rewardedVideoAdClosed{"rewarded video ad closed"};
  Signal<bool> rewardedVideoAvailabilityChanged{"rewarded video availability changed"};
  Signal<> rewardedVideoAdStarted{"rewarded video ad started"};
  Signal<> rewardedVideoAdEnded{"rewarded video ad ended"};
  Signal<const Placement&> rewardedVideoAdRewarded{"rewarded video ad rewarded"};
  Signal<const AdError&> rewardedVideoAdShowFailed{"rewarded video ad show failed"};
};

// The ad-mediation network: rewarded videos and interstitials, initialised with the application key.
class MediationNetwork {
 public:
  // The ad units one may initialise.
  static constexpr std::string_view kRewardedVideo = "rewardedvideo";
  static constexpr std::string_view kInterstitial = "interstitial";
  static constexpr std::string_view kOfferwall = "offerwall";

  // The network in use: our stand-in unless another was installed.
  static MediationNetwork& Instance();
  static void Install(std::unique_ptr<MediationNetwork> network);
  static void ResetStatics();  // a fresh stand-in

  virtual ~MediationNetwork() = default;

  // With the key alone every unit; a rewarded-video unit starts loading its video.
  virtual void Init(std::string_view appKey) = 0;
  virtual void Init(std::string_view appKey, std::string_view adUnit) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  MediationEvents events;
};

}  // namespace hatchery::ads
