/*
 * Gives each choice its scene object names and its remaining charges, so that callers can treat
 * the six alike. The three opening boosts have one count for the whole game, while cards are
 * counted per egg.
 */
#include "eggs/BoostChoices.h"

#include "core/VarCntrl.h"
#include "eggs/sEggsBuyButt.h"

namespace hatchery {

const BoostChoiceObjects& ObjectsOf(BoostChoice choice) {
  // Indexed by the enum value with no bounds check, so the rows must stay in the order of
  // BoostChoice.
  static constexpr BoostChoiceObjects kObjects[] = {
      {"Toggle3EggOpen", "BG3Eggs", "BGfirst3EggOpen", "TxAvaliableOpen3Eggs"},
      {"ToggleFastOpen", "BGFastOpen", "BGfirstFastOpen", "TxAvaliableFastOpenEggs"},
      {"ToggleAutoOpen", "BGAutoOpen", "BGfirstAutoOpen", "TxAvaliableAutoOpenEggs"},
      {"ToggleLegendaryCard", "BGLegendaryCard", "BGfirstLegendaryCard", "TxAvaliableLegendaryCard"},
      {"ToggleMythicCard", "BGMythicCard", "BGfirstMythicCard", "TxAvaliableMythicCard"},
      {"ToggleVIPCard", "BGVIPCard", "BGfirstVIPCard", "TxAvaliableVIPCard"},
  };
  return kObjects[static_cast<int>(choice)];
}

int CountOf(BoostChoice choice) {
  const auto egg = static_cast<std::size_t>(sEggsBuyButt::currentEgg);
  switch (choice) {
    case BoostChoice::ThreeEggs:
      return VarCntrl::Available3EggsOpenBoost;
    case BoostChoice::FastOpen:
      return VarCntrl::AvailableFastOpenBoost;
    case BoostChoice::AutoOpen:
      return VarCntrl::AvailableAutoOpenBoost;
    case BoostChoice::LegendaryCard:
      // For the three cards, at() throws std::out_of_range when currentEgg is not a valid egg
      // index.
      return VarCntrl::AvailableLegendaryCard.at(egg);
    case BoostChoice::MythicCard:
      return VarCntrl::AvailableMythicCard.at(egg);
    case BoostChoice::VIPCard:
      return VarCntrl::AvailableVIPCard.at(egg);
  }
  return 0;
}

}  // namespace hatchery
