/*
 * Deals and shows the card's sixteen cells. A cell's kind lives as a name in
 * VarCntrl::RewardsNames: DrawCell writes the name, ShowCell turns it into picture, quantity and
 * colour, so a cell is drawn before it is shown. A new card comes either from Start, when CanReset
 * asks for it, or at once from ResetScratchRewards. ReceviceReward acts only while
 * VarCntrl::AvaliableReward is set and clears it, so a second press does nothing until the flag is
 * raised again.
 */
#include "rewards/ObjReward.h"

#include <chrono>
#include <string>

#include "core/GameManager.h"
#include "core/VarCntrl.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "rewards/RewardHider.h"
#include "rewards/ScratchColours.h"

namespace hatchery {

HATCHERY_RESET_STATICS(ObjReward);

void ObjReward::ResetStatics() { CanReset = false; }

// The clock's tick count seeds the generator, so that separate runs do not repeat the same cards.
ObjReward::ObjReward()
    : rnd(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

namespace {
// The egg whose Legendary pet a "LegendaryPet" cell shows: that of the level, the last one past level 9.
int LegendaryEgg(int level) { return level >= 1 && level <= 9 ? level - 1 : 9; }
}  // namespace

const Sprite& ObjReward::LegendaryPicture(int egg) const {
  // The order is the egg order: egg 0 takes LegPet1 and egg 9 takes LegPet10. An egg outside 0 to
  // 9 makes at() throw.
  const std::array<const Sprite*, 10> all{&LegPet1, &LegPet2, &LegPet3, &LegPet4, &LegPet5,
                                          &LegPet6, &LegPet7, &LegPet8, &LegPet9, &LegPet10};
  return *all.at(static_cast<std::size_t>(egg));
}

void ObjReward::Start() {
  // The first cell's name alone decides whether the stored card counts as never drawn.
  if (VarCntrl::RewardsNames[0] == "Unknow") CanReset = true;
  for (int i = 0; i < 16; ++i) ShowCell(i);
  if (!CanReset) return;
  // Cleared before the draw, so a later board start shows this card again instead of replacing it.
  CanReset = false;
  for (int i = 0; i < 16; ++i) {
    DrawCell(i);
    ShowCell(i);
  }
}

void ObjReward::DrawCell(int i) {
  // Both bounds are included, so each of the five kinds has one chance in five. Cells are drawn
  // independently and kinds may repeat.
  const int index = std::uniform_int_distribution<int>(0, 4)(rnd);
  VarCntrl::RewardsNames.at(static_cast<std::size_t>(i)) =
      std::string(Rewards[static_cast<std::size_t>(index)]);
}

// A kind that is none of the five leaves the cell as it is.
void ObjReward::ShowCell(int i) {
  const auto cell = static_cast<std::size_t>(i);
  const std::string& kind = VarCntrl::RewardsNames.at(cell);
  struct Boost {
    std::string_view kind;
    const Sprite* picture;
    const char* quantity;
    Color colour;
  };
  // The quantities repeat what RewardHider::Grant adds for the same kinds (5, 15, 10 and 1), so
  // the two must change together.
  const Boost shown[] = {{Rewards[0], &Eggs3Open, "5", ScratchColours::White},
                         {Rewards[1], &FastOpen, "15", ScratchColours::White},
                         {Rewards[2], &AutoOpen, "10", ScratchColours::White},
                         {Rewards[3], &Gems, "1", ScratchColours::Green}};
  Image& picture = RequireField(RewardSlots[cell], "RewardSlots");
  Text& quantity = RequireField(RewardsTexts[cell], "RewardsTexts");
  for (const Boost& b : shown) {
    if (kind != b.kind) continue;
    picture.sprite = *b.picture;
    quantity.text = b.quantity;
    quantity.color = b.colour;
    // White undoes the black tint that a Legendary picture may have left on this cell.
    picture.color = ScratchColours::White;
    return;
  }
  if (kind != Rewards[4]) return;
  // Level 3 gives egg 2, hence LegPet3; level 12 gives egg 9, hence LegPet10.
  const int egg = LegendaryEgg(VarCntrl::LvL);
  picture.sprite = LegendaryPicture(egg);
  quantity.text.clear();
  picture.color = VarCntrl::PetsTaken(egg)[3] == 1 ? ScratchColours::White : ScratchColours::Black;
}

// The covers come back at once; the state's covers are the period reset's.
void ObjReward::ResetScratchRewards() {
  // The card is drawn right here, so a pending request is dropped; otherwise the next Start would
  // draw over it.
  CanReset = false;
  for (int i = 0; i < 16; ++i) {
    DrawCell(i);
    RequireField(RewardHiders[static_cast<std::size_t>(i)], "RewardHiders").SetActive(true);
    ShowCell(i);
  }
}

void ObjReward::ReceviceReward() {
  if (!VarCntrl::AvaliableReward) return;
  Log::Info("Get Reward");
  VarCntrl::GemsRewardScratch = 0;
  VarCntrl::AvaliableReward = false;
  // Refresh reads AvaliableReward for the collect button's colour, so the flag has to be cleared
  // before this call.
  RequireField(RewardHider, "RewardHider").Refresh();
  RequireField(ButtReward0to16, "ButtReward0to16").color = ScratchColours::Gray;
  RequireField(ButtResetRewards, "ButtResetRewards").color = ScratchColours::Green;
  // The flag can also be up for a part-opened card, which sScratchPanel::setSecondes allows at a
  // period's end. With 9 cells opened the collection goes through but adds no Mythic card.
  if (VarCntrl::Scratches0to16 == 16) {
    RequireField(MythicPetRewardPanel, "MythicPetRewardPanel").color = ScratchColours::Gray;
    // The prize's egg follows the multiplier as the world does.
    VarCntrl::AvailableMythicCard[static_cast<std::size_t>(GameManager::WorldIndex(VarCntrl::Rebirths))] += 1;
  }
  RequireField(TxReward0to16, "TxReward0to16").text = std::to_string(VarCntrl::Scratches0to16) + "/16";
}

void ObjReward::TxScratchesReset() { RequireField(TxScratches, "TxScratches").text = "Scratch"; }

}  // namespace hatchery
