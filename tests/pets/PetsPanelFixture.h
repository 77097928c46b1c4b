#pragma once
#include <string>

#include "pets/ButtEquip.h"
#include "pets/ButtTrash.h"
#include "pets/ButtUpgrade.h"
#include "pets/Levels.h"
#include "pets/Pets.h"
#include "pets/PetsAddCoins.h"
#include "pets/SlotsManager.h"
#include "pets/TAddEquipedPanel.h"
#include "pets/TEquipedPets.h"
#include "pets/TPetsUpgradePrice.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace hatchery::test {

// The game scene's pets panel and playing-pets bar, built and wired as the scene builds them. Pictures
// are named after what they show: "Unknow" or the species name.
class PetsPanelTest : public EngineTest {
 protected:
  void SetUp() override;
  void Build();  // builds and starts the scene (one frame)

  Text& Label(const std::string& name);
  Image& Picture(const std::string& name);
  void Click(int slot) { pets->OnClick(slot); }
  // The "+ equip slot" control, as a player clicks it: the offer's flag and its panel.
  void OpenEquipSlotOffer();
  void AddPets(const std::string& name, const std::string& rarity, long long rate, int count);

  Pets* pets = nullptr;
  SlotsManager* slots = nullptr;
  ButtTrash* trash = nullptr;
  ButtEquip* equip = nullptr;
  TAddEquipedPanel* equipPanel = nullptr;
  ButtUpgrade* upgrade = nullptr;
  PetsAddCoins* selectedRate = nullptr;
};

}  // namespace hatchery::test
