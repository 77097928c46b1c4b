/*
 * Answers the three starter names with fixed steps first, then computes the step of a species pet
 * from its parsed egg, rarity and tier.
 */
#include "data/UpgradeTable.h"

#include <array>
#include <cstdint>

#include "data/EggCatalogue.h"
#include "data/PetSpecies.h"

namespace hatchery::UpgradeTable {

namespace {
constexpr std::array<float, PetSpecies::kRarities> kPriceFactor{1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
constexpr std::array<std::int64_t, 3> kTierFactor{1, 3, 9};
}  // namespace

std::optional<Step> Find(std::string_view petName) {
  if (petName == "Chocolate") return Step{1, true, 1};
  if (petName == "Cookies") return Step{3, true, 1};
  if (petName == "Icekemow") return Step{10, true, 1};
  auto tier = PetSpecies::Parse(petName);
  if (!tier) return std::nullopt;
  const int egg = PetSpecies::Egg(tier->species), rarity = PetSpecies::Rarity(tier->species);
  // Computed exactly, then rounded once to the nearest float.
  const std::int64_t step =
      EggCatalogue::Exp(egg, rarity) * kTierFactor[static_cast<std::size_t>(tier->tier - 1)];
  // Corn2 gives 50 * 3 = 150 with factor 1.2. The int64 product matters at the top: 5^9 * 9 =
  // 17578125 no longer fits a float's 24 bits.
  return Step{static_cast<float>(step), false, kPriceFactor[static_cast<std::size_t>(rarity)]};
}

}  // namespace hatchery::UpgradeTable
