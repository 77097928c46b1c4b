/*
 * Polls the shared `VarCntrl` state each frame, so the tint follows a changed reward or level
 * without being told.
 */
#include "rewards/setLegendaryWhitOrBlack.h"

#include "core/VarCntrl.h"
#include "platform/engine/SceneRefs.h"
#include "rewards/ScratchColours.h"

namespace hatchery {

void setLegendaryWhitOrBlack::Update() {
  const int level = VarCntrl::LvL;
  if (VarCntrl::RewardsNames.at(static_cast<std::size_t>(ID)) != "LegendaryPet" || level < 1 || level > 10)
    return;
  // Levels count from 1 and rows from 0: level 10 reads row 9.
  OwnComponent(image_, gameObject(), "image").color =
      VarCntrl::PetsTaken(level - 1)[3] == 1 ? ScratchColours::White : ScratchColours::Black;
}

}  // namespace hatchery
