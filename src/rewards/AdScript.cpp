/*
 * Keeps one interstitial loading ahead of need and shows it when the static flag is found raised.
 * Start makes the first request, Update polls the flag, and a successful show from either network
 * asks that same network for its next ad.
 */
#include "rewards/AdScript.h"

#include "platform/ads/MediationNetwork.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Configuration.h"

namespace hatchery {

HATCHERY_RESET_STATICS(AdScript);

void AdScript::ResetStatics() { CanSeeAd = false; }

void AdScript::Start() { RequestInterstitialAds(); }

void AdScript::Update() {
  if (CanSeeAd) showInterstitialAd();
}

void AdScript::RequestInterstitialAds() {
  // The old subscription is dropped before the assignment below destroys the ad whose signal it
  // listens to.
  closed_ = {};
  interstitial =
      ads::MobileAdNetwork::Instance().NewInterstitial(Configuration::Get("MobileAdsInterstitialUnit"));
  closed_ = interstitial->adClosed.Subscribe([this] { Interstitial_OnAdClosed(); });
  interstitial->LoadAd(ads::AdRequest{});
  Log::Info("AD LOADED XXX");
}

// The flag is spent whether or not an ad could be shown: the next chance is the next idle period.
void AdScript::showInterstitialAd() {
  auto& mediation = ads::MediationNetwork::Instance();
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    Log::Info("SHOW AD XXX");
    RequestInterstitialAds();
  } else if (mediation.IsInterstitialReady()) {
    mediation.ShowInterstitial();
    mediation.LoadInterstitial();
  }
  CanSeeAd = false;
}

}  // namespace hatchery
