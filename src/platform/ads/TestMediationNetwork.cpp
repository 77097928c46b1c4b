/*
 * Plays test ads for rewarded videos and interstitials and turns their progress into events. Init
 * and LoadInterstitial begin timed loads, and Tick reports how those loads ended, so it has to run
 * for load results to reach the game. The show methods go through PlayTestAd and emit the opening
 * events at once; the ad's end arrives later in RewardedEnded or InterstitialEnded. A rewarded
 * video is loaded again after each show, an interstitial only on request.
 */
#include "platform/engine/Screen.h"
#include "platform/ads/TestMediationNetwork.h"

#include "platform/ads/TestAdShow.h"
#include "platform/engine/Log.h"

namespace hatchery::ads {
namespace {
constexpr std::string_view kNetwork = "mediation network";

const AdError kNoVideo{509, "no rewarded video is available"};
const AdError kNoFill{508, "no interstitial to fill the request"};
const AdError kNoUnit{510, "the interstitial unit is not initialised"};
const AdError kNoInterstitial{520, "no interstitial is loaded"};
const AdError kScreenBusy{521, "another ad is on screen"};
const AdError kAdFailed{530, "the test ad reported a failure"};
}  // namespace

TestAdSettings TestMediationNetwork::Settings() const { return TestAdSettings::Read("Mediation"); }

void TestMediationNetwork::Init(std::string_view appKey) {
  for (std::string_view unit : {kRewardedVideo, kInterstitial, kOfferwall}) Init(appKey, unit);
}

void TestMediationNetwork::Init(std::string_view appKey, std::string_view adUnit) {
  const TestAdSettings settings = Settings();
  if (appKey.empty()) {
    Log::Error("mediation network: no application key, nothing initialised");
    return;
  }
  // Returning here leaves the unit flags as they were, so on a first Init a later LoadInterstitial
  // fails with the error for a missing unit.
  if (!settings.available) {
    Log::Warning("mediation network: not available (TestAds.Mediation.Available)");
    return;
  }
  if (adUnit == kRewardedVideo) {
    rewardedUnit_ = true;
    // Repeating Init for this unit begins another load, which is how a video that did not fill can
    // be tried again.
    rewarded_.Begin(settings);
  } else if (adUnit == kInterstitial) {
    interstitialUnit_ = true;
  } else if (adUnit == kOfferwall) {
    offerwallUnit_ = true;
  } else {
    Log::Warning("mediation network: no ad unit " + std::string(adUnit));
  }
}

bool TestMediationNetwork::initialised(std::string_view adUnit) const {
  if (adUnit == kRewardedVideo) return rewardedUnit_;
  if (adUnit == kInterstitial) return interstitialUnit_;
  // An unknown unit name is never initialised and gives false.
  return adUnit == kOfferwall && offerwallUnit_;
}

void TestMediationNetwork::ValidateIntegration() {
  Log::Info(std::string("mediation network: stand-in serving test ads; units initialised:") +
            (rewardedUnit_ ? " rewardedvideo" : "") + (interstitialUnit_ ? " interstitial" : "") +
            (offerwallUnit_ ? " offerwall" : ""));
}

void TestMediationNetwork::LoadInterstitial() {
  if (!interstitialUnit_) {
    // This failure is emitted inside the call, whereas a load that was begun reports from Tick.
    events.interstitialAdLoadFailed.Emit(kNoUnit);
    return;
  }
  interstitial_.Begin(Settings());
}

bool TestMediationNetwork::IsInterstitialReady() { return interstitial_.loaded(); }

void TestMediationNetwork::ShowInterstitial() {
  const TestAdSettings settings = Settings();
  // PlayTestAd returns false without saying why, so the error is chosen beforehand. A busy screen
  // takes precedence: with another ad showing, the game gets error 521 even if no interstitial is
  // loaded.
  const AdError refusal = TestAdScreen::showing() ? kScreenBusy : kNoInterstitial;
  // The settings are captured by value, so the close result in force when the show began decides
  // the outcome, even if it changes during the ad.
  if (!PlayTestAd(interstitial_, settings, {"Interstitial", std::string(kNetwork)},
                  lifetime_.Guard([this, settings](AdEnd how) { InterstitialEnded(how, settings); }),
                  lifetime_.Guard([this] { events.interstitialAdClicked.Emit(); }))) {
    events.interstitialAdShowFailed.Emit(refusal);
    return;
  }
  events.interstitialAdOpened.Emit();
  events.interstitialAdShowSucceeded.Emit();
}

void TestMediationNetwork::InterstitialEnded(AdEnd how, const TestAdSettings& settings) {
  if (how == AdEnd::EndedWithScene) return;
  // The failed setting applies to the close control only. Skipping the same ad falls through to
  // the closed event, as does closing it with the setting at skipped or finished.
  if (how == AdEnd::Closed && settings.closeResult == ShowResult::Failed) {
    events.interstitialAdShowFailed.Emit(kAdFailed);
    return;
  }
  events.interstitialAdClosed.Emit();
}

void TestMediationNetwork::ShowRewardedVideo() {
  const TestAdSettings settings = Settings();
  const AdError refusal = TestAdScreen::showing() ? kScreenBusy : kNoVideo;
  if (!PlayTestAd(rewarded_, settings, {"Rewarded video", std::string(kNetwork)},
                  lifetime_.Guard([this, settings](AdEnd how) { RewardedEnded(how, settings); }))) {
    events.rewardedVideoAdShowFailed.Emit(refusal);
    return;
  }
  events.rewardedVideoAdOpened.Emit();
  // The show has just spent the video. Reporting false here also lets the next load be announced:
  // the reports run true, false, true, whereas without this step the second true would count as
  // unchanged and be dropped.
  ReportAvailability(false);
  events.rewardedVideoAdStarted.Emit();
}

// Reports the outcome, then begins the next load, which happens for every kind of ending,
// including one with the scene that emits nothing. Only closing with the result finished pays out:
// a skipped ad emits just the closed event, whatever the setting.
void TestMediationNetwork::RewardedEnded(AdEnd how, const TestAdSettings& settings) {
  if (how == AdEnd::Closed && settings.closeResult == ShowResult::Finished) {
    events.rewardedVideoAdEnded.Emit();
    // Sent before the closed event, so a listener that settles up on closing already has the
    // reward.
    events.rewardedVideoAdRewarded.Emit(Placement{"DefaultRewardedVideo", "Reward", settings.rewardAmount});
    events.rewardedVideoAdClosed.Emit();
  } else if (how == AdEnd::Closed && settings.closeResult == ShowResult::Failed) {
    events.rewardedVideoAdShowFailed.Emit(kAdFailed);
  } else if (how != AdEnd::EndedWithScene) {
    events.rewardedVideoAdClosed.Emit();
  }
  // Like the real network, the next video loads by itself.
  if (rewardedUnit_) rewarded_.Begin(Settings());
}

void TestMediationNetwork::OnApplicationPause(bool paused) { paused_ = paused; }

void TestMediationNetwork::ReportAvailability(bool available) {
  // Suppresses repeats. Before the first report the optional is empty and equals neither value, so
  // even an initial false is emitted.
  if (reported_ == available) return;
  reported_ = available;
  events.rewardedVideoAvailabilityChanged.Emit(available);
}

void TestMediationNetwork::Tick() {
  // Both outcomes of a load pass through here: a filled one reports true and an unfilled one
  // false, and the event follows only if that differs from the last report.
  if (rewarded_.TakeEnded()) ReportAvailability(rewarded_.loaded());
  if (interstitial_.TakeEnded()) {
    // Unlike availability, interstitial results are not compared with the previous one, so two
    // failed loads in a row give two failure events.
    if (interstitial_.loaded())
      events.interstitialAdReady.Emit();
    else
      events.interstitialAdLoadFailed.Emit(kNoFill);
  }
}

}  // namespace hatchery::ads
