#include <gtest/gtest.h>

#include "PetsPanelFixture.h"
#include "core/VarCntrl.h"

namespace hatchery {
namespace {

using PlaythroughTest = test::PetsPanelTest;

std::string Shown(int slot) {
  return GameObject::Find("Pets" + std::to_string(slot))->GetComponent<Image>()->sprite.name;
}

// Select, equip to the limit, buy a slot, equip again, upgrade, make shiny and delete, with frames in
// between as a player would have them.
TEST_F(PlaythroughTest, SelectEquipBuyUpgradeShinyAndDelete) {
  AddPets("Tree", "Rare", 20, 11);
  AddPets("Apple", "Common", 150, 1);
  AddPets("Fennel", "Common", 750, 1);
  VarCntrl::Coins = 100000;
  Build();
  RunFor(0.1f);
  EXPECT_EQ(Shown(0), "Fennel");

  for (int slot : {0, 1}) {
    Click(slot);
    equip->OnClick();
  }
  EXPECT_EQ(VarCntrl::AddsCoins, 900);
  Click(2);
  equip->OnClick();
  EXPECT_TRUE(Object("AddEquipedPanel").activeSelf());
  Frames(2);
  EXPECT_EQ(Label("BuyEquipedpriceText").text, "2000");
  equipPanel->OnClick();
  EXPECT_EQ(Pets::MaxoEqupied, 3);
  EXPECT_EQ(VarCntrl::Coins, 98000);
  equip->OnClick();
  EXPECT_EQ(VarCntrl::AddsCoins, 920);
  Frames(1);
  EXPECT_EQ(Label("TxEquipedPets").text, "3/3");

  // An unequipped Tree levelled to 10 climbs above the equipped one, taking its selection along.
  Click(6);
  for (int i = 0; i < 12; ++i) upgrade->OnClick();
  EXPECT_EQ(Pets::lvl[2], 10);
  EXPECT_EQ(Pets::CoinsAdd[2], 20 + 10 * 2);
  EXPECT_TRUE(Pets::oSelected[2]);
  EXPECT_FALSE(Pets::oEqupied[2]);
  EXPECT_TRUE(Pets::oEqupied[3]);
  EXPECT_EQ(Pets::lvl[3], 0);
  Frames(1);
  EXPECT_EQ(Label("TxUpgradePrice").text, "MAX");
  EXPECT_EQ(Label("TextLvLs").text, "LVL 10/10");
  EXPECT_EQ(VarCntrl::AddsCoins, 920);

  // Eleven Trees: the ten lowest go, the equipped one among them; the levelled one stays.
  Click(2);
  EXPECT_EQ(Label("TextMakeShiny").text, "Make Shiny 11/10");
  pets->ShinyPanelSetActive();
  EXPECT_TRUE(Object("ShinyPanel").activeSelf());
  pets->ShinyButt();
  EXPECT_EQ(Pets::PetsNumber, 4);
  const char* order[] = {"Fennel", "Apple", "Tree2", "Tree"};
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Pets::petName[static_cast<std::size_t>(slot)], order[slot]);
  EXPECT_EQ(Pets::CoinsAdd[2], 60);
  EXPECT_EQ(Pets::lvl[3], 10);
  EXPECT_EQ(Pets::AlloEqupied, 2);
  EXPECT_EQ(VarCntrl::AddsCoins, 900);
  RunFor(0.1f);
  EXPECT_EQ(Shown(2), "Tree");
  EXPECT_EQ(Shown(4), "Unknow");

  // Delete everything: the lowest-rated pet is kept.
  trash->OnClickk();
  for (int slot = 0; slot < 4; ++slot) Click(slot);
  pets->PetsDeleting();
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(Pets::petName[0], "Tree");
  EXPECT_EQ(Pets::lvl[0], 10);
  EXPECT_EQ(Pets::AlloEqupied, 0);
  EXPECT_EQ(VarCntrl::AddsCoins, 0);
  RunFor(0.1f);
  EXPECT_EQ(Shown(0), "Tree");
  EXPECT_EQ(Shown(1), "Unknow");
}

}  // namespace
}  // namespace hatchery
