/*
 * Plays the game's mobile ads as timed loads and a local test ad. Interstitials and the rewarded
 * video keep a TimedLoad: LoadAd begins it through Load, and Show passes it to Play, which hands
 * PlayTestAd the load, the settings and a callback for the end. That callback emits adClosed,
 * after posting the reward to thread_ if a video was finished. Banners share one board, which Tick
 * refreshes.
 */
#include "platform/ads/TestMobileAdNetwork.h"

#include "platform/ads/TestAdShow.h"
#include "platform/ads/TestBanner.h"
#include "platform/ads/TimedLoad.h"
#include "platform/engine/Log.h"
#include "platform/system/Lifetime.h"

namespace hatchery::ads {

namespace {
constexpr std::string_view kNetwork = "mobile ad network";

TestAdSettings Settings() { return TestAdSettings::Read("MobileAds"); }

// Starts a load of a unit; an empty unit cannot load.
void Load(TimedLoad& load, std::string_view unit, std::string_view what) {
  // Returning here leaves the load untouched, so an idle one stays idle and never becomes loaded.
  if (unit.empty()) {
    Log::Error("mobile ad network: " + std::string(what) + " needs an ad unit");
    return;
  }
  load.Begin(Settings());
}

// Opens the test ad for a loaded ad; a warning when there is none or the screen is taken.
void Play(TimedLoad& load, std::string_view kind, std::function<void(AdEnd, const TestAdSettings&)> ended) {
  // Read once per show and kept in the callback, so the close result and reward amount used at the
  // end are those in force at the start.
  const TestAdSettings settings = Settings();
  if (!PlayTestAd(load, settings, {std::string(kind), std::string(kNetwork)},
                  [settings, ended = std::move(ended)](AdEnd how) { ended(how, settings); }))
    Log::Warning("mobile ad network: no " + std::string(kind) + " to show");
}

class TestInterstitialAd final : public InterstitialAd {
 public:
  explicit TestInterstitialAd(std::string unit) : state_(std::make_shared<State>()) {
    state_->unit = std::move(unit);
    state_->owner = this;
  }
  ~TestInterstitialAd() override { state_->owner = nullptr; }

  void LoadAd(const AdRequest&) override { Load(state_->load, state_->unit, "an interstitial"); }
  bool IsLoaded() override { return state_->load.loaded(); }
  void Show() override {
    // The state, not the object, sees the ad out: the game may drop the object meanwhile.
    Play(state_->load, "Interstitial", [state = state_](AdEnd how, const TestAdSettings&) {
      // An ad that ended with its scene emits nothing.
      if (how != AdEnd::EndedWithScene && state->owner) state->owner->adClosed.Emit();
    });
  }

 private:
  struct State {
    std::string unit;
    TimedLoad load;
    // Null once the ad object is destroyed; a show still running checks it before emitting.
    InterstitialAd* owner = nullptr;
  };
  std::shared_ptr<State> state_;
};

}  // namespace

// Stands outside the unnamed namespace because the header forward-declares it for a member.
class TestRewardedVideoAd final : public RewardedVideoAd {
 public:
  explicit TestRewardedVideoAd(CallbackThread& thread) : thread_(thread) {}

  void LoadAd(const AdRequest&, std::string_view adUnitId) override {
    Load(load_, adUnitId, "a rewarded video");
  }
  bool IsLoaded() override { return load_.loaded(); }
  void Show() override {
    Play(load_, "Rewarded video", lifetime_.Guard([this](AdEnd how, const TestAdSettings& settings) {
      if (how == AdEnd::EndedWithScene) return;
      if (how == AdEnd::Closed && settings.closeResult == ShowResult::Finished) {
        // The posted call holds a bare this. It stays valid because the network destroys thread_,
        // which first runs what was posted, before rewarded_.
        const Reward reward{"Reward", settings.rewardAmount};
        thread_.Post([this, reward] { return adRewarded.EmitCollecting(reward); });
      }
      adClosed.Emit();
    }));
  }

 private:
  CallbackThread& thread_;
  TimedLoad load_;
  Lifetime lifetime_;
};

// thread_ is declared after rewarded_ and so not yet constructed here: the ad's constructor may
// keep the reference but not use the thread.
TestMobileAdNetwork::TestMobileAdNetwork()
    : banners_(std::make_shared<BannerBoard>()), rewarded_(std::make_unique<TestRewardedVideoAd>(thread_)) {}

// Defined here, where TestRewardedVideoAd is complete, as deleting it through the unique_ptr
// requires.
TestMobileAdNetwork::~TestMobileAdNetwork() = default;

void TestMobileAdNetwork::Initialize(std::string_view appId) {
  // Both problems are only logged: an empty id is still stored, and loads begun while unavailable
  // end as failed.
  if (appId.empty()) Log::Error("mobile ad network: no application id");
  if (!Settings().available) Log::Warning("mobile ad network: not available (TestAds.MobileAds.Available)");
  appId_ = std::string(appId);
}

// An empty unit is accepted here and refused at LoadAd.
std::unique_ptr<InterstitialAd> TestMobileAdNetwork::NewInterstitial(std::string_view adUnitId) {
  return std::make_unique<TestInterstitialAd>(std::string(adUnitId));
}

RewardedVideoAd& TestMobileAdNetwork::RewardedVideo() { return *rewarded_; }

std::unique_ptr<BannerView> TestMobileAdNetwork::NewBanner(std::string_view adUnitId, AdSize, AdPosition) {
  return std::make_unique<TestBannerView>(banners_, std::string(adUnitId));
}

void TestMobileAdNetwork::Tick() {
  for (const std::string& failure : thread_.TakeFailures()) Log::Error(failure);
  banners_->Refresh();
}

bool TestMobileAdNetwork::WaitForRewards(std::chrono::milliseconds limit) { return thread_.WaitIdle(limit); }

}  // namespace hatchery::ads
