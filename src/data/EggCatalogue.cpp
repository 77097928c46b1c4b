/*
 * Looks up eggs, rarities and pets in fixed tables and derives pet names, EXP and coin rates from
 * the indices. Lookups by index throw when out of range, while lookups by name return none, so
 * unknown text can be handled without exceptions.
 */
#include "data/EggCatalogue.h"

#include <stdexcept>

namespace hatchery::EggCatalogue {
namespace {
void CheckEgg(int egg) {
  // Tested before the cast to an unsigned index, which would turn -1 into a huge position.
  if (egg < 0 || egg >= kEggs) throw std::out_of_range("egg index " + std::to_string(egg));
}
void CheckRarity(int rarity) {
  if (rarity < 0 || rarity >= kRarities) throw std::out_of_range("rarity index " + std::to_string(rarity));
}
}  // namespace

const Egg& At(int egg) {
  CheckEgg(egg);
  return kEggsTable[static_cast<std::size_t>(egg)];
}

std::string_view Species(int egg, int rarity) {
  CheckRarity(rarity);
  return At(egg).pets[static_cast<std::size_t>(rarity)];
}

std::string_view RarityName(int rarity) {
  CheckRarity(rarity);
  return kRarityNames[static_cast<std::size_t>(rarity)];
}

std::optional<int> IndexOf(std::string_view eggName) {
  for (int e = 0; e < kEggs; ++e)
    if (kEggsTable[static_cast<std::size_t>(e)].name == eggName) return e;
  return std::nullopt;
}

std::optional<int> RarityIndex(std::string_view rarityName) {
  for (int r = 0; r < kRarities; ++r)
    if (kRarityNames[static_cast<std::size_t>(r)] == rarityName) return r;
  return std::nullopt;
}

// Tier 1 is the bare species name; a species "Fox" at tier 2 becomes "Fox2".
std::string TierName(std::string_view species, int tier) {
  if (tier < 1 || tier > 3) throw std::out_of_range("tier " + std::to_string(tier));
  std::string name(species);
  if (tier > 1) name += static_cast<char>('0' + tier);
  return name;
}

std::optional<PetRef> FindPet(std::string_view petName) {
  int tier = 1;
  std::string_view base = petName;
  // Undoes TierName. Species names in the table must not end in 2 or 3, as that digit is always
  // taken for the tier. The empty test guards back(), which is undefined on an empty view.
  if (!base.empty() && (base.back() == '2' || base.back() == '3')) {
    tier = base.back() - '0';
    base.remove_suffix(1);
  }
  for (int e = 0; e < kEggs; ++e)
    for (int r = 0; r < kRarities; ++r)
      if (kEggsTable[static_cast<std::size_t>(e)].pets[static_cast<std::size_t>(r)] == base)
        return PetRef{e, r, tier};
  return std::nullopt;
}

std::int64_t Exp(int egg, int rarity) {
  CheckEgg(egg);
  CheckRarity(rarity);
  std::int64_t value = 1;
  for (int i = 0; i < egg; ++i) value *= 5;
  // Five to the power of the egg, doubled per rarity: egg 2 with rarity 3 gives 25 * 8 = 200, and
  // CoinRate makes that 2000.
  return value << rarity;
}

std::int64_t CoinRate(int egg, int rarity) { return 10 * Exp(egg, rarity); }

}  // namespace hatchery::EggCatalogue
