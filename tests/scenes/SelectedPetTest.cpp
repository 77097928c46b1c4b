// What the real "GameScene" shows of the selected pet beside the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "pets/PetsAddCoins.h"
#include "pets/PetsAdder.h"
#include "platform/ui/Text.h"

namespace hatchery {
namespace {

using SelectedPetTest = test::GameSceneFixture;

TEST_F(SelectedPetTest, TheRarityShowsInItsColourWithTheName) {
  PetsAdder::AddPet("Tree", "Rare", 20);
  PetsAdder::AddPet("BubbleGrass", "Common", 10);
  Open();
  RunFor(3);
  Click("PetsButt");
  Click("Slot0");
  const Text& rarity = ComponentOf<Text>("TxPetRarity");
  EXPECT_EQ(rarity.text, "Rare");
  EXPECT_EQ(rarity.color, PetsAddCoins::RareColor);
  Click("Slot1");
  EXPECT_EQ(rarity.text, "Common");
  EXPECT_EQ(rarity.color, PetsAddCoins::CommonColor);
  // It leaves with the name: in trash mode, and on an empty slot.
  Click("TrashButt");
  EXPECT_EQ(GameObject::Find("TxPetRarity"), nullptr);
  Click("TrashButt");
  Click("Slot1");
  ASSERT_NE(GameObject::Find("TxPetRarity"), nullptr);
  Click("Slot5");
  EXPECT_EQ(GameObject::Find("TxPetRarity"), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
