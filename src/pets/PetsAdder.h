#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace hatchery {

// Every pet enters the inventory here: it is written to the last slot and sorted up to its place.
// Callers make sure a slot is free (PetsNumber < SlotsStorage).
class PetsAdder : public Component {
 public:
  static void AddPet(std::string_view PetName, std::string_view PetRarity, std::int64_t PetCoins);
  // Starter pets, offered by scene controls only.
  void AddChocolate();
  void AddCookies();
  void AddIcekemow();

 private:
  static void Store(std::string_view name, std::string_view rarity, float rate, float price);
};

}  // namespace hatchery
