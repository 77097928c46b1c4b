/*
 * Checks how the pets panel turns pet state into slot colours, button looks and label texts. The
 * tests write the shared static arrays in Pets or click slots, then call a refresh directly or run
 * a frame, and read the objects back by name. Pets are shown sorted by rate, the highest in slot
 * 0, so slot numbers need not follow the order in which pets were added.
 */
#include <gtest/gtest.h>

#include "PetsPanelFixture.h"
#include "pets/SlotNames.h"

namespace hatchery {
namespace {

using ColoursTest = test::PetsPanelTest;

Color SlotColour(int slot) { return GameObject::Find(SlotNames::Slot(slot))->GetComponent<Image>()->color; }

TEST_F(ColoursTest, EachSlotTakesTheColourOfItsStateAndTheEquipButtonFollowsTheSelection) {
  struct Case {
    bool marked, selected, equipped;
    Color background;
  };
  // A delete mark outranks the other flags, so marked, selected and equipped together is still
  // red; selected and equipped without a mark has a colour of its own.
  const Case cases[] = {
      {false, false, false, SlotsManager::DefColor},  {false, true, false, SlotsManager::SelectingColor},
      {false, false, true, SlotsManager::GreenColor}, {false, true, true, SlotsManager::SelectingGreenColor},
      {true, true, true, SlotsManager::RedColor},     {true, false, false, SlotsManager::RedColor},
  };
  Build();
  Object("EquipButt").SetActive(true);  // as a selection shows it
  for (const Case& c : cases) {
    // Hidden before each case, so a visible button can only come from this case's refresh.
    Object("DeleteButt1").SetActive(false);
    Pets::oSelectedToDeleted[7] = c.marked;
    Pets::oSelected[7] = c.selected;
    Pets::oEqupied[7] = c.equipped;
    // The question mark shows whether the text was touched: only an unmarked, selected pet
    // rewrites it.
    Label("TextEquip").text = "?";
    slots->SelectedColor();
    EXPECT_EQ(SlotColour(7), c.background);
    EXPECT_EQ(SlotColour(8), SlotsManager::DefColor);
    EXPECT_EQ(Object("DeleteButt1").activeSelf(), c.marked);
    if (!c.marked && c.selected) {
      EXPECT_EQ(Label("TextEquip").text, c.equipped ? "UnEquip" : "Equip");
      EXPECT_EQ(Picture("EquipButt").color, c.equipped ? (Color{1, 0, 1, 1}) : (Color{0, 1, 0, 1}));
    } else {
      EXPECT_EQ(Label("TextEquip").text, "?");
    }
  }
  EXPECT_EQ(SlotsManager::SelectingGreenColor, Color::FromBytes(32, 137, 41, 200));

  Label("TextLvLs").text = "LVL 3/10";
  // Slot 7 is still marked in Pets from the last case; this call puts back the default colour and
  // empties the label although the flag remains.
  slots->DeFFColor();
  EXPECT_EQ(SlotColour(7), SlotsManager::DefColor);
  EXPECT_EQ(Label("TextLvLs").text, "");
}

TEST_F(ColoursTest, StaticRefreshColoursEvenWhenTheEquipButtonIsHidden) {
  Build();
  Pets::oSelected[2] = true;
  Pets::oSelectedToDeleted[3] = true;
  Object("EquipButt").SetActive(false);
  SlotsManager::SelectedColorStatic();
  EXPECT_EQ(SlotColour(2), SlotsManager::SelectingColor);
  EXPECT_EQ(SlotColour(3), SlotsManager::RedColor);
  EXPECT_FALSE(Object("EquipButt").activeSelf());
  // The static refresh recolours without showing the delete button: slot 3 is marked, yet the
  // button stays hidden, unlike after SelectedColor.
  EXPECT_FALSE(Object("DeleteButt1").activeSelf());
  EXPECT_TRUE(log.empty());
}

TEST_F(ColoursTest, SlotCoinLabelsFollowTheRateAndKeepTheirTextWhenItDropsToZero) {
  const std::pair<long long, const char*> rates[] = {
      {999999, "999,999"}, {1000000, "1.00M"}, {2500000000, "2.50B"}};
  // Added in rising order and shown in falling order, so the last one lands in slot 0.
  for (auto [rate, _] : rates) AddPets("Tree", "Rare", rate, 1);
  Build();
  Frames(1);
  EXPECT_EQ(Label("TxAddCoins0").text, "2.50B");
  EXPECT_EQ(Label("TxAddCoins1").text, "1.00M");
  EXPECT_EQ(Label("TxAddCoins2").text, "999,999");
  EXPECT_EQ(Label("TxAddCoins3").text, "");

  // Deleting the pet in slot 0 moves the other two up, so slot 2 is empty but shows its old text
  // until noTEXT clears it.
  SlotsManager::MouseStats = "Deleting";
  Click(0);
  pets->PetsDeleting();
  Frames(1);
  EXPECT_EQ(Label("TxAddCoins2").text, "999,999");  // emptied by the re-sort, the label stays
  selectedRate->noTEXT("shiny");
  EXPECT_EQ(Label("TxAddCoins2").text, "");
  EXPECT_EQ(Label("TxAddCoins1").text, "999,999");
}

TEST_F(ColoursTest, SelectedPetsRateAndNameInRarityColour) {
  AddPets("Giraffe", "Legendary", 1500000, 1);
  AddPets("Oddity", "Shiny", 20, 1);
  Build();
  Click(0);
  selectedRate->setAddCoins();
  EXPECT_EQ(Label("GlobalText").text, "1.50M");
  EXPECT_EQ(Label("TxPetName").text, "Giraffe");
  EXPECT_EQ(Label("TxPetName").color, Color::FromBytes(0, 255, 110, 255));
  Click(1);
  selectedRate->setAddCoins();
  EXPECT_EQ(Label("TxPetName").text, "Oddity");
  EXPECT_EQ(Label("TxPetName").color, Color::FromBytes(0, 255, 110, 255));  // unknown rarity: unchanged

  Picture("PetsGlobal").sprite = Sprite{"Giraffe"};
  selectedRate->noTEXT("close");
  EXPECT_EQ(Label("GlobalText").text, "");
  EXPECT_EQ(Picture("PetsGlobal").sprite.name, "Unknow");  // the label's mask picture
}

TEST_F(ColoursTest, RarityColoursOfEveryRarity) {
  const std::pair<const char*, Color> table[] = {
      {"Common", Color::FromBytes(224, 224, 224, 255)}, {"Rare", Color::FromBytes(0, 130, 255, 255)},
      {"Epic", Color::FromBytes(255, 0, 215, 255)},     {"Legendary", Color::FromBytes(0, 255, 110, 255)},
      {"Mythic", Color::FromBytes(255, 125, 0, 255)},   {"VIP", Color::FromBytes(255, 255, 0, 255)}};
  for (auto& [rarity, colour] : table) EXPECT_EQ(*PetsAddCoins::RarityColor(rarity), colour) << rarity;
  // Names are matched with their case, and an unknown one gives a null pointer, which callers have
  // to check before using the colour.
  EXPECT_EQ(PetsAddCoins::RarityColor("common"), nullptr);
}

TEST_F(ColoursTest, LevelLabelShowsTheSelectedPetsLevel) {
  AddPets("Tree", "Rare", 100, 1);
  Build();
  Object("PanelPetName").SetActive(true);  // the label's panel, as a selection shows it
  Label("TextLvLs").text = "stale";
  Frames(1);
  EXPECT_EQ(Label("TextLvLs").text, "");
  Click(0);
  Frames(1);
  EXPECT_EQ(Label("TextLvLs").text, "LVL 0/10");
  Pets::lvl[0] = 4;
  Frames(1);
  EXPECT_EQ(Label("TextLvLs").text, "LVL 4/10");
  // With no selection the label was emptied above; with a selected slot that holds no pet, the old
  // text stays instead.
  Pets::oSelected[0] = false;
  Pets::oSelected[50] = true;  // only an empty slot selected: kept
  Frames(1);
  EXPECT_EQ(Label("TextLvLs").text, "LVL 4/10");
}

}  // namespace
}  // namespace hatchery
