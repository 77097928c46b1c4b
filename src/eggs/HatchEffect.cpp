/*
 * Turns a purchase code into a rarity and applies one hatched pet to inventory, collection, EXP
 * and the sleep count.
 */
#include "eggs/HatchEffect.h"

#include "core/VarCntrl.h"
#include "data/EggCatalogue.h"
#include "pets/PetsAdder.h"
#include "platform/text/NumberText.h"

namespace hatchery {

std::string HatchPopupText(int egg, int rarity) {
  return "<sprite=0>" + NumberText::N0(static_cast<double>(EggCatalogue::Exp(egg, rarity))) + " EXP";
}

std::string ApplyHatchEffect(int egg, int rarity) {
  PetsAdder::AddPet(EggCatalogue::Species(egg, rarity), EggCatalogue::RarityName(rarity),
                    EggCatalogue::CoinRate(egg, rarity));
  // A mark, not a count: hatching the same pet again leaves it at 1.
  VarCntrl::PetsTaken(egg).at(static_cast<std::size_t>(rarity)) = 1;
  VarCntrl::EXP += static_cast<float>(EggCatalogue::Exp(egg, rarity));
  if (egg == EggCatalogue::kZooEgg) VarCntrl::AnimalEggMaxOpen10 += 1;
  return HatchPopupText(egg, rarity);
}

std::optional<int> RarityOfCode(int code) {
  // The ranges carry the odds of a uniform draw from 1 to 19: nine, six, three and one codes.
  if (code >= 11 && code <= 19) return 0;
  if (code >= 5 && code <= 10) return 1;
  if (code >= 2 && code <= 4) return 2;
  if (code == 1 || code == 21) return 3;
  if (code == 22) return 4;
  if (code == 23) return 5;
  return std::nullopt;
}

}  // namespace hatchery
