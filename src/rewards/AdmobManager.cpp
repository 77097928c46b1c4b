#include "rewards/AdmobManager.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "rewards/OfflineCoinsX2.h"

namespace hatchery {

HATCHERY_RESET_STATICS(AdmobManager);

void AdmobManager::ResetStatics() { canShowRewardedVideo = false; }

namespace {
ads::MobileAdNetwork& Network() { return ads::MobileAdNetwork::Instance(); }
}  // namespace

void AdmobManager::Awake() { Network().Initialize(appID); }

void AdmobManager::Start() {
  rewardedVideo = &Network().RewardedVideo();
  rewarded_ = rewardedVideo->adRewarded.Subscribe(
      [this](const ads::Reward& reward) { HandleRewardBasedVideoRewarded(reward); });
  closed_ = rewardedVideo->adClosed.Subscribe([this] { HandleRewardBasedVideoClosed(); });
  RequestRewardVideo();
  RequsetBanner();
}

void AdmobManager::RequestRewardVideo() {
  RequireField(rewardedVideo, "rewardedVideo")
      .LoadAd(ads::AdRequest{}, Configuration::Get("MobileAdsRewardedUnit"));
}

void AdmobManager::RequsetBanner() {
  bannerView = Network().NewBanner(bannerID, ads::AdSize::Banner, ads::AdPosition::Bottom);
  bannerView->LoadAd(ads::AdRequest{});
}

void AdmobManager::Update() {
  if (canShowRewardedVideo) ShowRewardedVideoX2Coins();
  TakeReward();
}

// One video per offer: once one has been shown the offer's panel is hidden, and a later tick of the
// countdown that allows videos again shows no second one. While none is loaded, one try waits 1 s.
void AdmobManager::ShowRewardedVideoX2Coins() {
  if (RequireField(Txx2CoinsVideoCountdown, "Txx2CoinsVideoCountdown").text == "X" || !canShowRewardedVideo)
    return;
  GameObject& panel = RequireField(x2VideoPanel, "x2VideoPanel");
  if (!panel.activeSelf()) return;
  ads::RewardedVideoAd& video = RequireField(rewardedVideo, "rewardedVideo");
  if (video.IsLoaded()) {
    video.Show();
    panel.SetActive(false);
    canShowRewardedVideo = false;
  } else if (!IsInvoking("ShowRewardedVideoX2Coins")) {
    Invoke("ShowRewardedVideoX2Coins", 1.0f, [this] { ShowRewardedVideoX2Coins(); });
  }
}

void AdmobManager::HandleRewardBasedVideoRewarded(const ads::Reward& reward) {
  rewardAmount.store(reward.amount);
}

// The coins are doubled once: a reward after the doubling (a second video, or the offer's close after
// its end) changes nothing.
void AdmobManager::TakeReward() {
  if (rewardAmount.exchange(0) < 1) return;
  canShowRewardedVideo = false;
  OfflineCoinsX2::DoubleOnce(RequireField(ObjTxX2, "ObjTxX2"),
                             RequireField(TxOfflineCoins, "TxOfflineCoins"));
}

}  // namespace hatchery
