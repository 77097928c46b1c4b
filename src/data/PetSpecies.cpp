#include "data/PetSpecies.h"

#include "data/EggCatalogue.h"

namespace hatchery::PetSpecies {

static_assert(kEggs == EggCatalogue::kEggs && kRarities == EggCatalogue::kRarities);

// A view of the egg catalogue by species index, so the pet tables name pets from the one table.
// constinit: other tables read it during their own static initialisation.
constinit const std::array<std::string_view, kCount> Names = [] {
  std::array<std::string_view, kCount> names{};
  for (int s = 0; s < kCount; ++s)
    names[static_cast<std::size_t>(s)] =
        EggCatalogue::kEggsTable[static_cast<std::size_t>(Egg(s))].pets[static_cast<std::size_t>(Rarity(s))];
  return names;
}();

constinit const std::array<std::string_view, kRarities> RarityNames = EggCatalogue::kRarityNames;

int Find(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (Names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::optional<Tier> Parse(std::string_view petName) {
  auto pet = EggCatalogue::FindPet(petName);
  if (!pet) return std::nullopt;
  return Tier{pet->egg * kRarities + pet->rarity, pet->tier};
}

}  // namespace hatchery::PetSpecies
