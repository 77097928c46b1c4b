#pragma once
#include <optional>
#include <string>

#include "platform/ads/EachFrame.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TimedLoad.h"
#include "platform/system/Lifetime.h"

namespace hatchery::ads {

// Our stand-in for the mediation network, set by the settings "TestAds.Mediation.*". Init with the
// rewarded-video unit loads a video and reports its availability when the load ends, and again after
// each show (which spends it; the next one loads by itself). An interstitial loads on request and
// reports ready or load failed. A show runs the test ad; its close control reports, by the setting
// CloseResult, finished (ended, rewarded, closed), skipped (closed) or failed (show failed); its skip
// control reports skipped. A show with nothing loaded, or while a test ad is on screen, fails at once.
class TestMediationNetwork final : public MediationNetwork, public EachFrame {
 public:
  void Init(std::string_view appKey) override;
  void Init(std::string_view appKey, std::string_view adUnit) override;
  void ValidateIntegration() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  void OnApplicationPause(bool paused) override;

  bool paused() const { return paused_; }
  bool initialised(std::string_view adUnit) const;
  // Once a frame: reports the loads that have ended.
  void Tick() override;

 private:
  TestAdSettings Settings() const;
  void ReportAvailability(bool available);
  void RewardedEnded(AdEnd how, const TestAdSettings& settings);
  void InterstitialEnded(AdEnd how, const TestAdSettings& settings);

  bool rewardedUnit_ = false, interstitialUnit_ = false, offerwallUnit_ = false;
  TimedLoad rewarded_, interstitial_;
  std::optional<bool> reported_;  // the availability last reported
  bool paused_ = false;
  Lifetime lifetime_;
};

}  // namespace hatchery::ads
