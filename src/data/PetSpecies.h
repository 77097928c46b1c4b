#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace hatchery {

// The 60 species of the egg catalogue by species index (egg * 6 + rarity), and how a pet's name splits
// into species and tier.
namespace PetSpecies {
constexpr int kEggs = 10;
constexpr int kRarities = 6;
constexpr int kCount = kEggs * kRarities;

// Species index = egg * 6 + rarity.
extern const std::array<std::string_view, kCount> Names;
extern const std::array<std::string_view, kRarities> RarityNames;

constexpr int Egg(int species) { return species / kRarities; }
constexpr int Rarity(int species) { return species % kRarities; }

// The species of a bare name, or -1.
int Find(std::string_view name);

// A species name alone is tier 1; followed by "2" or "3", tier 2 or 3. Starters and others: none.
struct Tier {
  int species;
  int tier;
};
std::optional<Tier> Parse(std::string_view petName);
}  // namespace PetSpecies

}  // namespace hatchery
