#include "rewards/UnityRewardedVideoCaller.h"

#include "core/VarCntrl.h"
#include "platform/ads/EngineAdService.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "rewards/RewardHider.h"
#include "rewards/VideoOffers.h"

namespace hatchery {

namespace {
ads::EngineAdService& Service() { return ads::EngineAdService::Instance(); }
}  // namespace

void UnityRewardedVideoCaller::Start() {
  adButton = GetComponent<Button>();
  if (adButton) adButton->AddListener([this] { ShowAd(); });
  if (!Service().IsSupported()) return;
  if (VideoOffers::EngineMaker()) Service().Initialize(gameId, false);
}

// A poll every 150 frames and a new start every 600 while the offer holds; while it does not, the
// button cannot be pressed, so it never looks like a video that is not there.
void UnityRewardedVideoCaller::Update() {
  counter += 1;
  counter2 += 1;
  const bool offered = VideoOffers::EngineMaker();
  if (!offered && adButton) adButton->interactable = false;
  if (counter >= 150 && offered) {
    const bool ready = Service().IsReady(placementId);
    if (adButton) adButton->interactable = ready;
    if (ready) RequireField(ScratchButtRewardLite, "ScratchButtRewardLite").SetActive(true);
    counter = 0;
  }
  if (counter2 >= 600 && offered) {
    if (!Service().IsReady(placementId)) Service().Initialize(gameId, false);
    counter2 = 0;
  }
  if (!VideoOffers::Room() && (RequireField(ScratchButtReward, "ScratchButtReward").activeSelf() ||
                               RequireField(ScratchButtRewardLite, "ScratchButtRewardLite").activeSelf()))
    HideVideoButtons();
}

void UnityRewardedVideoCaller::ShowAd() {
  if (!VideoOffers::EngineMaker()) return;
  Service().Show(placementId, lifetime_.Guard([this](ads::ShowResult result) { HandleShowResult(result); }));
}

// A finished video hides the buttons, as a mediation reward does: the poll offers the next one once it
// is ready. It rewrites the scratch labels too, so the panel shows the scratches just earned.
void UnityRewardedVideoCaller::HandleShowResult(ads::ShowResult result) {
  switch (result) {
    case ads::ShowResult::Failed:
      Log::Error("Video failed to show");
      return;
    case ads::ShowResult::Skipped:
      Log::Warning("The player skipped the video - DO NOT REWARD!");
      return;
    case ads::ShowResult::Finished:
      VarCntrl::MaxUnityRewardedVideo += 1;
      VarCntrl::Scratches += VideoOffers::kScratchesPerVideo;
      RequireField(RewardedPanleDone, "RewardedPanleDone").SetActive(true);
      Log::Info("MaxUnityRewardedVideo:" + std::to_string(VarCntrl::MaxUnityRewardedVideo));
      HideVideoButtons();
      if (adButton) adButton->interactable = false;
      if (RewardHider) RewardHider->Refresh();
      return;
  }
}

void UnityRewardedVideoCaller::HideVideoButtons() {
  RequireField(ScratchButtReward, "ScratchButtReward").SetActive(false);
  RequireField(ScratchButtRewardLite, "ScratchButtRewardLite").SetActive(false);
}

}  // namespace hatchery
