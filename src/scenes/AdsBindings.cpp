#include "scenes/AdsBindings.h"

#include "core/GameManager.h"
#include "rewards/IronSourceAds.h"
#include "rewards/UnityRewardedVideoCaller.h"
#include "rewards/VideoOffers.h"

namespace hatchery::scenes {

namespace {
// The engine maker's video button: its component adds `ShowAd` to the button when it starts, so the
// row only checks that the component is there.
Call ShowAdAddedAtStart() {
  return Call{"`UnityRewardedVideoCaller.ShowAd`, added by the component when it starts",
              [](const BindContext& where) -> Action {
                where.control().RequireComponent<UnityRewardedVideoCaller>();
                return [] {};
              }};
}
}  // namespace

Section ScratchVideoBindings() {
  return {"ScratchVideos",
          {
              {{"ScratchVideoButt"}, {ShowAdAddedAtStart()}},
              {{"ScratchButtReward"}, {HATCHERY_METHOD(IronSourceAds, ShowRewardedVideo)}},
              {{"ScratchButtRewardLite"},
               {HATCHERY_METHOD(IronSourceAds, ShowRewardedVideo),
                HATCHERY_METHOD(UnityRewardedVideoCaller, ShowAd).On("ScratchVideoButt")}},
          }};
}

Section VideoRewardDoneBindings() {
  return {"VideoRewardDone", {{{"VideoRewardDoneClose"}, {Hide("VideoRewardDone")}}}};
}

// Pressed once: the offer's countdown runs on by itself.
Section X2CoinsBindings() {
  return {"X2CoinsButt",
          {{{"X2CoinsButt"},
            {Show("x2VideoPanel"), HATCHERY_METHOD(GameManager, x2CoinsVideoStartCountDown),
             Hide("X2CoinsButt")}}}};
}

Section X2VideoPanelBindings() {
  return {"x2VideoPanel", {{{"X2VideoClose"}, {HATCHERY_METHOD(GameManager, CloseX2VideoPanel)}}}};
}

// The network reports a video's availability only when it changes, and the video loaded for the new
// period is one it has reported already.
void AddVideoButtonAfterReset(BindingTable& table) {
  AppendCall(table, "ButtResetRewards",
             OnlyIf(
                 "the mediation network's video is offered", [] { return VideoOffers::Mediation(); },
                 Show("ScratchButtReward")));
}

}  // namespace hatchery::scenes
