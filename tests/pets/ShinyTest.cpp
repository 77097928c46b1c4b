/*
 * Checks the exchange of ten equal pets for one of the next tier. A click on a slot stores the
 * species name and the number of copies in static fields, and ShinyButt works from those, so a
 * test has to select a pet first. The exchange removes the lowest-rated copies, adds the new pet
 * at its place in the rate order and clears the panel. Refused exchanges must leave the inventory
 * as it was.
 */
#include <gtest/gtest.h>

#include "PetsPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/SlotNames.h"
#include "platform/engine/ProcessState.h"

namespace hatchery {
namespace {

using ShinyTest = test::PetsPanelTest;

TEST_F(ShinyTest, TenEqualPetsBecomeOneOfTheNextTierAndThePanelIsReset) {
  AddPets("BubbleGrass", "Common", 10, 10);
  Build();
  RunFor(0.1f);
  Click(4);
  EXPECT_EQ(Label("TextMakeShiny").text, "Make Shiny 10/10");
  pets->ShinyPanelSetActive();
  EXPECT_TRUE(Object("ShinyPanel").activeSelf());
  // Fills the labels by hand so that the empty texts checked after the exchange prove a reset.
  Label("GlobalText").text = "BubbleGrass";
  Label("TextLvLs").text = "LVL 0/10";
  for (int slot = 0; slot < 10; ++slot) Label(std::string(SlotNames::TxAddCoins(slot))).text = "10";
  pets->ShinyButt();

  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(Pets::petName[0], "BubbleGrass2");
  EXPECT_EQ(Pets::petRarity[0], "Common");
  // The next tier earns three times the base rate: 10 x 3 = 30.
  EXPECT_EQ(Pets::CoinsAdd[0], 30);
  EXPECT_FALSE(Pets::oEqupied[0]);
  for (int slot = 1; slot < 100; ++slot) EXPECT_TRUE(Pets::IsEmpty(slot)) << slot;
  for (bool selected : Pets::oSelected) EXPECT_FALSE(selected);
  EXPECT_EQ(Label("TxAddCoins9").text, "");
  for (const char* hidden : {"EquipButt", "BGUpgradeButt", "PanelPetName"})
    EXPECT_FALSE(Object(hidden).activeSelf());
  EXPECT_EQ(Label("GlobalText").text, "");
  EXPECT_EQ(Label("TextLvLs").text, "");
  EXPECT_EQ(Picture("PetsGlobal").sprite.name, "Unknow");
  EXPECT_EQ(Picture("Slot5").color, SlotsManager::DefColor);
  // The static refresh runs before the selection is cleared: the emptied slot still looks selected.
  EXPECT_EQ(Picture("Slot4").color, SlotsManager::SelectingColor);
  EXPECT_TRUE(Pets::PetsPanel);
  EXPECT_TRUE(Pets::setImages);
  for (const char* trace :
       {"10: 1", "shiny name: BubbleGrass", "10: 2", "10: 3", "10: 4", "pet name: BubbleGrass"})
    EXPECT_TRUE(LogContains(trace)) << trace;
  // Lets the delayed hiding of the shiny button and the pending redraw happen. The new pet is
  // BubbleGrass2, but its picture carries the species name.
  RunFor(0.25f);
  EXPECT_FALSE(Object("MakeShinyButt").activeSelf());
  EXPECT_EQ(Picture("Pets0").sprite.name, "BubbleGrass");
}

TEST_F(ShinyTest, TheTenLowestRatedCopiesGoAndEquippedOnesAreUnequipped) {
  AddPets("Apple", "Common", 150, 12);
  // The rates written here keep the descending order that the inventory relies on.
  Pets::CoinsAdd[0] = 170;  // two levelled copies stay first
  Pets::CoinsAdd[1] = 160;
  Pets::lvl[0] = 4;
  Pets::lvl[1] = 2;
  // One equipped pet on each side of the cut: slot 1 is among the two best copies and stays, slot
  // 11 is among the ten lowest and goes. The coin rate falls from 160 + 150 = 310 to 160.
  Pets::oEqupied[1] = Pets::oEqupied[11] = true;
  Pets::setStats();
  VarCntrl::setAddCoins();
  Build();
  Click(0);
  EXPECT_EQ(Pets::shinyCount, 12);
  pets->ShinyButt();
  // Twelve copies, less ten, plus the new one.
  EXPECT_EQ(Pets::PetsNumber, 3);
  EXPECT_EQ(Pets::CoinsAdd[0], 170);
  EXPECT_EQ(Pets::lvl[0], 4);
  EXPECT_EQ(Pets::CoinsAdd[1], 160);
  EXPECT_TRUE(Pets::oEqupied[1]);
  EXPECT_EQ(Pets::petName[2], "Apple2");
  EXPECT_EQ(Pets::CoinsAdd[2], 150);  // 30 x 5
  EXPECT_FALSE(Pets::oEqupied[2]);
  EXPECT_EQ(Pets::AlloEqupied, 1);
  EXPECT_EQ(VarCntrl::AddsCoins, 160);
}

TEST_F(ShinyTest, NoNextTierOrTooFewCopiesChangeNothing) {
  AddPets("Panda3", "VIP", 1000, 10);
  AddPets("Tree", "Rare", 20, 9);
  Build();
  Click(0);
  EXPECT_EQ(Label("TextMakeShiny").text, "No Shiny Version");
  pets->ShinyPanelSetActive();
  EXPECT_FALSE(Object("ShinyPanel").activeSelf());
  // Calls the exchange directly although its panel did not open, so the refusal has to come from
  // ShinyButt itself.
  pets->ShinyButt();
  EXPECT_EQ(Pets::PetsNumber, 19);

  // The ten Panda3 fill slots 0 to 9, so slot 10 is the first of nine Trees, one copy short.
  Click(10);
  EXPECT_EQ(Label("TextMakeShiny").text, "Make Shiny 9/10");
  pets->ShinyPanelSetActive();
  EXPECT_FALSE(Object("ShinyPanel").activeSelf());
  pets->ShinyButt();
  EXPECT_EQ(Pets::PetsNumber, 19);
  EXPECT_TRUE(Object("EquipButt").activeSelf());
}

TEST_F(ShinyTest, StarFishTwoGivesTheDoubledRateAndPandaTheLargeOne) {
  const std::tuple<const char*, const char*, float> cases[] = {{"StarFish2", "StarFish3", 720000.0f},
                                                               {"Panda", "Panda2", 1875000064.0f}};
  for (auto [from, to, rate] : cases) {
    // All copies are added at rate 10, yet the two expected results differ widely: the new pet's
    // rate depends on its species and tier, not on the copies used up.
    AddPets(from, "VIP", 10, 10);
    Build();
    Click(0);
    pets->ShinyButt();
    EXPECT_EQ(Pets::petName[0], to);
    EXPECT_EQ(Pets::petRarity[0], "VIP");
    // The second rate is 1875000000 as a float stores it.
    EXPECT_EQ(Pets::CoinsAdd[0], rate);
    // Empties the static inventory before the next case, which again expects its pet in slot 0.
    ResetProcessState();
  }
}

TEST_F(ShinyTest, AStaleCountOnAFullInventoryAddsNothingRatherThanOverwriteAPet) {
  AddPets("Tree", "Rare", 20, 10);
  Build();
  // Stores the name Tree and a count of ten, which the renaming below does not update.
  Click(0);
  // The ten copies go by another way; the count and label stay as they were.
  for (int slot = 0; slot < 10; ++slot) {
    Pets::petName[static_cast<std::size_t>(slot)] = "Apple";
  }
  // Ninety more pets fill the inventory. No Tree is left to remove, so the exchange frees no slot
  // and there is no room for the new pet.
  AddPets("Apple", "Common", 10, 90);
  ASSERT_EQ(Pets::PetsNumber, 100);
  pets->ShinyButt();
  EXPECT_EQ(Pets::PetsNumber, 100);
  for (int slot = 0; slot < 100; ++slot)
    EXPECT_EQ(Pets::petName[static_cast<std::size_t>(slot)], "Apple") << slot;
}

}  // namespace
}  // namespace hatchery
