/*
 * Ties the mediation network's events to the scratch buttons, the video counters and the scratches
 * a player earns. OnEnable subscribes the handlers and Start initialises the ad units; after that
 * the events drive the state. The availability event stores Available, which the show, end,
 * failure and close paths read to decide whether the buttons go away. VideoOffers::Mediation()
 * gates the calls that initialise the rewarded unit by name or show its video.
 */
#include "rewards/IronSourceAds.h"

#include <string>

#include "core/VarCntrl.h"
#include "platform/ads/EngineAdService.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "rewards/RewardHider.h"
#include "rewards/VideoOffers.h"

namespace hatchery {

namespace {
ads::MediationNetwork& Network() { return ads::MediationNetwork::Instance(); }
std::string AppKey() { return Configuration::Get("MediationAppKey"); }
}  // namespace

void IronSourceAds::OnEnable() {
  ads::MediationEvents& e = Network().events;
  // Dropping the earlier subscriptions first keeps a second enable from running the handlers twice
  // per event.
  handlers_.clear();
  handlers_.push_back(e.interstitialAdReady.Subscribe([this] { InterstitialAdReadyEvent(); }));
  handlers_.push_back(e.interstitialAdLoadFailed.Subscribe(
      [this](const ads::AdError& error) { InterstitialAdLoadFailedEvent(error); }));
  handlers_.push_back(e.interstitialAdShowFailed.Subscribe(
      [this](const ads::AdError& error) { InterstitialAdShowFailedEvent(error); }));
  handlers_.push_back(
      e.interstitialAdShowSucceeded.Subscribe([this] { InterstitialAdShowSucceededEvent(); }));
  handlers_.push_back(e.interstitialAdClicked.Subscribe([this] { InterstitialAdClickedEvent(); }));
  handlers_.push_back(e.interstitialAdOpened.Subscribe([this] { InterstitialAdOpenedEvent(); }));
  handlers_.push_back(e.interstitialAdClosed.Subscribe([this] { InterstitialAdClosedEvent(); }));
  handlers_.push_back(e.rewardedVideoAdOpened.Subscribe([this] { RewardedVideoAdOpenedEvent(); }));
  handlers_.push_back(e.rewardedVideoAdClosed.Subscribe([this] { RewardedVideoAdClosedEvent(); }));
  handlers_.push_back(e.rewardedVideoAvailabilityChanged.Subscribe(
      [this](bool available) { RewardedVideoAvailabilityChangedEvent(available); }));
  handlers_.push_back(e.rewardedVideoAdStarted.Subscribe([this] { RewardedVideoAdStartedEvent(); }));
  handlers_.push_back(e.rewardedVideoAdEnded.Subscribe([this] { RewardedVideoAdEndedEvent(); }));
  handlers_.push_back(e.rewardedVideoAdRewarded.Subscribe(
      [this](const ads::Placement& placement) { RewardedVideoAdRewardedEvent(placement); }));
  handlers_.push_back(e.rewardedVideoAdShowFailed.Subscribe(
      [this](const ads::AdError& error) { RewardedVideoAdShowFailedEvent(error); }));
}

void IronSourceAds::Start() {
  const std::string key = AppKey();
  // Only the rewarded unit depends on the offer check; interstitials and the offerwall are
  // initialised regardless.
  if (VideoOffers::Mediation()) Network().Init(key, ads::MediationNetwork::kRewardedVideo);
  Network().Init(key, ads::MediationNetwork::kInterstitial);
  Network().Init(key, ads::MediationNetwork::kOfferwall);
  Network().Init(key);
  Network().ValidateIntegration();
  Network().LoadInterstitial();
}

void IronSourceAds::ShowRewardedVideo() {
  if (VideoOffers::Mediation()) Network().ShowRewardedVideo();
  HideVideoButtonsWhileUnavailable();
}

void IronSourceAds::RewardedVideoAvailabilityChangedEvent(bool available) {
  Available = available;
  if (available) RequireField(ScratchButtRewardLite, "ScratchButtRewardLite").SetActive(true);
  // Runs after the button was switched on, so it has the last word: with a count of 2 and Room()
  // true, an available video still ends with both buttons hidden, while with a count of 1 the lite
  // button stays. A false report alone hides nothing here; it takes effect at the next hide that
  // checks Available.
  if (VarCntrl::MaxIronsourceRewardedVideo >= 2 && VideoOffers::Room()) HideVideoButtons();
}

void IronSourceAds::RewardedVideoAdRewardedEvent(const ads::Placement&) {
  // Hidden whatever Available says, unlike after an end, a failure or a close.
  HideVideoButtons();
  VarCntrl::MaxIronsourceRewardedVideo += 1;
  RequireField(luckyPanelRewardedVideoDone, "luckyPanelRewardedVideoDone").SetActive(true);
  VarCntrl::Scratches += VideoOffers::kScratchesPerVideo;
  // Written after the addition, so the label shows the new total.
  RequireField(TxAvailableScratches, "TxAvailableScratches").text = std::to_string(VarCntrl::Scratches);
  // The hider is optional and skipped when null, whereas the scene fields above are required.
  if (RewardHider) RewardHider->Refresh();
  InitRewardedWithinTheCap();
  // The engine's ad service has its own count: at 0 or 1 it is initialised if Room() agrees, at 2
  // it is left alone.
  if (VarCntrl::MaxUnityRewardedVideo <= 1 && VideoOffers::Room())
    ads::EngineAdService::Instance().Initialize(Configuration::Get("EngineAdsGameId"), false);
}

void IronSourceAds::RewardedVideoAdEndedEvent() {
  InitRewardedWithinTheCap();
  HideVideoButtonsWhileUnavailable();
}

void IronSourceAds::RewardedVideoAdShowFailedEvent(const ads::AdError&) {
  InitRewardedWithinTheCap();
  HideVideoButtonsWhileUnavailable();
}

void IronSourceAds::RewardedVideoAdClosedEvent() { HideVideoButtonsWhileUnavailable(); }

// Availability brings back only the lite button, so hiding both is not undone symmetrically.
void IronSourceAds::HideVideoButtons() {
  RequireField(ScratchButtReward, "ScratchButtReward").SetActive(false);
  RequireField(ScratchButtRewardLite, "ScratchButtRewardLite").SetActive(false);
}

void IronSourceAds::HideVideoButtonsWhileUnavailable() {
  if (!Available) HideVideoButtons();
}

void IronSourceAds::InitRewardedWithinTheCap() {
  if (VideoOffers::Mediation()) Network().Init(AppKey(), ads::MediationNetwork::kRewardedVideo);
}

}  // namespace hatchery
