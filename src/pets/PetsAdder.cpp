/*
 * Fills the last storage slot with a new pet, then updates the count and statistics, requests a
 * redraw and saves. The starter methods check for room first, whereas AddPet relies on its caller
 * for that.
 */
#include "pets/PetsAdder.h"

#include "pets/Pets.h"

namespace hatchery {

void PetsAdder::Store(std::string_view name, std::string_view rarity, float rate, float price) {
  const auto s = static_cast<std::size_t>(Pets::SlotsStorage - 1);
  Pets::petName.at(s).assign(name);
  Pets::petRarity.at(s).assign(rarity);
  // The rate is added to what the slot holds, so a reused slot must have been zeroed first.
  Pets::CoinsAdd.at(s) = Pets::CoinsAdd.at(s) + rate;
  Pets::Upgradelvlprice.at(s) = price;
  Pets::lvl.at(s) = 0;
  Pets::PetsNumber += 1;
  Pets::setStats();
  Pets::setImages = true;
  Pets::Save();
}

void PetsAdder::AddPet(std::string_view PetName, std::string_view PetRarity, std::int64_t PetCoins) {
  // A rate of 30 gives a first upgrade price of 300.
  Store(PetName, PetRarity, static_cast<float>(PetCoins), static_cast<float>(PetCoins * 10));
}

// A full inventory refuses the starter pets: they come from scene controls, which must not overflow it.
void PetsAdder::AddChocolate() {
  if (Pets::PetsNumber < Pets::SlotsStorage) Store("Chocolate", "Common", 10, 100);
}
void PetsAdder::AddCookies() {
  if (Pets::PetsNumber < Pets::SlotsStorage) Store("Cookies", "Rare", 30, 300);
}
void PetsAdder::AddIcekemow() {
  if (Pets::PetsNumber < Pets::SlotsStorage) Store("Icekemow", "Epic", 100, 1000);
}

}  // namespace hatchery
