#pragma once
#include <memory>

#include "platform/ads/MobileAdNetwork.h"
#include "platform/ads/Signal.h"
#include "platform/engine/Component.h"

namespace hatchery {

// The idle interstitial: whenever the game manager's idle timer raises the flag, the mobile ad
// network's interstitial if one is loaded, else the mediation network's if one is ready, else none.
class AdScript : public Component {
 public:
  static inline bool CanSeeAd = false;  // the idle flag

  std::unique_ptr<ads::InterstitialAd> interstitial;  // replaced after each show

  void Start() override;
  void Update() override;

  // A new interstitial of the mobile ad network, loading.
  void RequestInterstitialAds();
  void showInterstitialAd();
  void Interstitial_OnAdClosed() {}

  static void ResetStatics();

 private:
  ads::Subscription closed_;  // of the current interstitial
};

}  // namespace hatchery
