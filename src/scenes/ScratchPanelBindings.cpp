#include "scenes/ScratchPanelBindings.h"

#include "core/GameManager.h"
#include "rewards/ObjReward.h"
#include "rewards/RewardHider.h"
#include "rewards/sScratchPanel.h"

namespace hatchery::scenes {

namespace {
// The reset button draws the next card at once, and only when the reset went through.
Call DrawTheNextCard() {
  return OnlyIf(
      "`ObjReward.CanReset` is set", [] { return ObjReward::CanReset; },
      HATCHERY_METHOD(ObjReward, ResetScratchRewards));
}
}  // namespace

Section ScratchPanelBindings() {
  return {"ScratchPanel",
          {
              {{"ScratchClose"}, {Hide("ScratchPanel")}},
              {{"ScratchButt"}, {HATCHERY_METHOD(GameManager, MouseScratch)}},
              {Controls::Numbered("RewardHider", 16), {HATCHERY_METHOD(RewardHider, Scratch).WithIndex()}},
              {{"ButtReward0to16"}, {HATCHERY_METHOD(ObjReward, ReceviceReward)}},
              {{"ButtResetRewards"}, {HATCHERY_METHOD(sScratchPanel, ResetScratchPanel), DrawTheNextCard()}},
          }};
}

}  // namespace hatchery::scenes
