/*
 * Derives the next-tier row of a pet by splitting its name into species and tier and scaling the
 * species' catalogue EXP.
 */
#include "data/ShinyTable.h"

#include "data/EggCatalogue.h"
#include "data/PetSpecies.h"

namespace hatchery::ShinyTable {

std::optional<Row> Find(std::string_view petName) {
  auto tier = PetSpecies::Parse(petName);
  if (!tier || tier->tier == 3) return std::nullopt;
  const int egg = PetSpecies::Egg(tier->species), rarity = PetSpecies::Rarity(tier->species);
  const std::string_view species = PetSpecies::Names[static_cast<std::size_t>(tier->species)];
  // The one row off the rule: the game has always paid double for this one.
  if (petName == "StarFish2") return Row{"StarFish3", "VIP", 720000};
  // Corn is egg 2, rarity 1, so Exp is 25 * 2 = 50: Corn becomes Corn2 at 30 * 50 = 1500, and
  // Corn2 becomes Corn3 at 90 * 50 = 4500.
  const std::int64_t base = tier->tier == 1 ? 30 : 90;
  return Row{std::string(species) + (tier->tier == 1 ? "2" : "3"),
             PetSpecies::RarityNames[static_cast<std::size_t>(rarity)],
             base * EggCatalogue::Exp(egg, rarity)};
}

bool HasNextTier(std::string_view petName) {
  auto tier = PetSpecies::Parse(petName);
  return tier && tier->tier < 3;
}

}  // namespace hatchery::ShinyTable
