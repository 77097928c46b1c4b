/*
 * Opens the cells of the scratch card: Scratch spends one scratch, counts the cell, grants the
 * kind stored for it and hides its cover. Counts, kinds and cover states live in VarCntrl, so the
 * instances share one card and Refresh can rebuild labels and covers from them. The mode that lets
 * Scratch act is SlotsManager::MouseStats, which Update leaves when the scratches run out.
 */
#include "rewards/RewardHider.h"

#include <string>

#include "core/VarCntrl.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/ui/UiRefs.h"
#include "rewards/ScratchColours.h"

namespace hatchery {

namespace {
// Covers are looked up by name, cell 3 as "RewardHider3", so the scene's objects must keep these
// names.
std::string CoverName(int cell) { return "RewardHider" + std::to_string(cell); }
std::string OpenedText() { return std::to_string(VarCntrl::Scratches0to16) + "/16"; }
}  // namespace

void RewardHider::Update() {
  if (id != -1) return;
  Image& button = RequireField(ScartchButt, "ScartchButt");
  if (VarCntrl::Scratches <= 0) {
    button.color = ScratchColours::Gray;
    SlotsManager::MouseStats = "Selecting";
    FindText("TxScratchButt").text = "Scratch!";
  } else {
    button.color = ScratchColours::Yellow;
  }
}

void RewardHider::Scratch(int ID) {
  if (SlotsManager::MouseStats != "Scratching") return;
  VarCntrl::Scratches -= 1;
  VarCntrl::Scratches0to16 += 1;
  VarCntrl::GemsRewardScratch += 1;
  RequireField(GemsRewardScratch, "GemsRewardScratch").text =
      "+" + std::to_string(VarCntrl::GemsRewardScratch);
  Grant(VarCntrl::RewardsNames.at(static_cast<std::size_t>(ID)));
  if (VarCntrl::Scratches0to16 == 16) {
    RequireField(Scratches0to16Butt, "Scratches0to16Butt").color = ScratchColours::Green;
    RequireField(MythicPetRewardPanel, "MythicPetRewardPanel").color = ScratchColours::Green;
    // Raised before Refresh below, which would otherwise paint the collect button gray again on
    // the sixteenth cell.
    VarCntrl::AvaliableReward = true;
  }
  Refresh();
  GameObject::FindRequired(CoverName(ID)).SetActive(false);
  // The stored state lets Refresh hide this cover again when the board is next started.
  VarCntrl::ScratchHiders.at(static_cast<std::size_t>(ID)) = false;
  RequireField(Scratches0to16, "Scratches0to16").text = OpenedText();
}

// The cell still counts as opened when it grants nothing.
void RewardHider::Grant(const std::string& kind) {
  if (kind == "3EggsOpen") {
    VarCntrl::Available3EggsOpenBoost += 5;
  } else if (kind == "FastOpen") {
    VarCntrl::AvailableFastOpenBoost += 15;
  } else if (kind == "AutoOpen") {
    VarCntrl::AvailableAutoOpenBoost += 10;
  } else if (kind == "Gems") {
    VarCntrl::Gems += 1;
  } else if (kind == "LegendaryPet") {
    // Level 1 adds to entry 0 and level 10 to entry 9; other levels add no card.
    if (VarCntrl::LvL >= 1 && VarCntrl::LvL <= 10)
      VarCntrl::AvailableLegendaryCard[static_cast<std::size_t>(VarCntrl::LvL - 1)] += 1;
  } else {
    Log::Info("nothing.");
  }
}

void RewardHider::Refresh() {
  // The id test comes first because it guards the index: the controller's -1 must not reach the
  // array. A false entry marks an opened cell.
  if (id >= 0 && id <= 15 && !VarCntrl::ScratchHiders[static_cast<std::size_t>(id)])
    GameObject::FindRequired(CoverName(id)).SetActive(false);
  RequireField(AvailableScratches, "AvailableScratches").text = std::to_string(VarCntrl::Scratches);
  RequireField(Scratches0to16, "Scratches0to16").text = OpenedText();
  // A full card whose prize was collected has the flag down, so its button is gray.
  const bool full = VarCntrl::Scratches0to16 > 15 && VarCntrl::AvaliableReward;
  RequireField(Scratches0to16Butt, "Scratches0to16Butt").color =
      full ? ScratchColours::Green : ScratchColours::Gray;
}

}  // namespace hatchery
