#pragma once
#include "pets/Pets.h"
#include "pets/PetsAddCoins.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// The selected pet's rarity in its colour: the name's colour alone does not tell a "Common" pet's
// light grey from white.
class SelectedPetRarity : public Component {
 public:
  void Update() override {
    auto* label = GetComponent<Text>();
    if (!label) return;
    for (std::size_t i = 0; i < Pets::oSelected.size(); ++i) {
      if (!Pets::oSelected[i] || Pets::petName[i] == "Unknow") continue;
      if (label->text != Pets::petRarity[i]) label->text = Pets::petRarity[i];
      if (const Color* c = PetsAddCoins::RarityColor(Pets::petRarity[i])) label->color = *c;
      return;
    }
  }
};

}  // namespace hatchery::scenes
