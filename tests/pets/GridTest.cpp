/*
 * Drives the pets panel as a player would, through slot clicks and the trash and open/close
 * buttons, and checks what changes in the scene and in the static inventory. Pets are usually
 * added before Build, because the inventory lives in static arrays that outlast scene loading and
 * are kept in descending rate order; slot numbers in the tests follow from that order.
 * SlotsManager::MouseStats decides whether a click selects a pet or marks it for deletion.
 * Pictures are redrawn by a later step, so tests run some time before reading them.
 */
#include <gtest/gtest.h>

#include "PetsPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/ButtSetImagess.h"
#include "pets/SlotNames.h"

namespace hatchery {
namespace {

using GridTest = test::PetsPanelTest;

// Reads the picture name a slot shows now. It needs a built scene, because the lookup results are
// dereferenced directly.
std::string Shown(int slot) {
  return GameObject::Find(SlotNames::Pets(slot))->GetComponent<Image>()->sprite.name;
}

// Descending rates put the pets in slots 0 to 4 in the order they are added. Slots 0 to 2 hold
// three tiers of one species and share the picture name "Tree".
TEST_F(GridTest, StartOpensTheGridAndTheNextStepDrawsEveryTierWithItsSpeciesPicture) {
  AddPets("Tree3", "Rare", 300, 1);
  AddPets("Tree2", "Rare", 200, 1);
  AddPets("Tree", "Rare", 100, 1);
  AddPets("Cookies", "Rare", 30, 1);
  AddPets("tree", "Rare", 20, 1);
  Build();
  EXPECT_TRUE(Pets::PetsPanel);
  RunFor(0.1f);
  // The flag is a redraw request; it drops once the whole grid has been drawn.
  EXPECT_FALSE(Pets::setImages);
  for (int slot : {0, 1, 2}) EXPECT_EQ(Shown(slot), "Tree");
  EXPECT_EQ(Shown(3), "Unknow");  // starters have no picture of their own
  EXPECT_EQ(Shown(4), "Unknow");  // names are case-sensitive
  EXPECT_EQ(Shown(99), "Unknow");
}

TEST_F(GridTest, RedrawWaitsWhileClosedAndRetriesWhileASlotPictureIsMissing) {
  Build();
  RunFor(0.1f);
  Pets::setActiveSetIMGSfalse();
  AddPets("Apple", "Common", 150, 1);
  // Time passes with the panel closed, so the request stays pending and slot 0 keeps its former
  // picture although Apple is already in the inventory.
  RunFor(0.1f);
  EXPECT_EQ(Shown(0), "Unknow");
  EXPECT_TRUE(Pets::setImages);
  // With Slot50 inactive the redraw logs Pets50 and leaves its flag raised, so a later step tries
  // again once the slot is back.
  Object("Slot50").SetActive(false);
  Pets::setActiveSetIMGStrue();
  RunFor(0.1f);
  EXPECT_TRUE(Pets::setImages);
  EXPECT_TRUE(LogContains("Pets50"));
  Object("Slot50").SetActive(true);
  RunFor(0.1f);
  EXPECT_FALSE(Pets::setImages);
  EXPECT_EQ(Shown(0), "Apple");
}

TEST_F(GridTest, SelectingKeepsOneOccupiedSlotAndShowsItsButtonsAndPicture) {
  AddPets("Tree", "Rare", 100, 8);
  Build();
  RunFor(0.1f);
  // The eight equal pets fill slots 0 to 7. Two clicks in a row show that the second selection
  // replaces the first.
  Click(7);
  Click(3);
  for (int i = 0; i < Pets::kEntries; ++i)
    EXPECT_EQ(Pets::oSelected[static_cast<std::size_t>(i)], i == 3) << i;
  for (const char* shown : {"EquipButt", "MakeShinyButt", "BGUpgradeButt", "PanelPetName"})
    EXPECT_TRUE(Object(shown).activeSelf()) << shown;
  EXPECT_EQ(Picture("PetsGlobal").sprite.name, "Tree");

  // Seeds a text so that the empty label below can only come from the click.
  Label("GlobalText").text = "old";
  // Slot 50 is empty, so the click acts as a deselect: no slot stays selected and the details go
  // back to blank.
  Click(50);
  for (bool selected : Pets::oSelected) EXPECT_FALSE(selected);
  EXPECT_FALSE(Object("EquipButt").activeSelf());
  EXPECT_FALSE(Object("BGUpgradeButt").activeSelf());
  EXPECT_FALSE(Object("PanelPetName").activeSelf());
  EXPECT_TRUE(Object("MakeShinyButt").activeSelf());  // hidden 0.2 s later
  EXPECT_EQ(Label("GlobalText").text, "");
  EXPECT_EQ(Picture("PetsGlobal").sprite.name, "Unknow");
  // Waits longer than the 0.2 s delay of the shiny button.
  RunFor(0.25f);
  EXPECT_FALSE(Object("MakeShinyButt").activeSelf());
}

TEST_F(GridTest, SelectionCountsShinyCopiesAndNamesWithoutNextTierKeepTheCount) {
  AddPets("BubbleGrass", "Common", 10, 4);
  AddPets("BubbleGrass2", "Common", 30, 1);
  AddPets("Tree3", "Rare", 90, 1);
  Build();
  Click(5);  // rates 90, 30, 10 x4: the BubbleGrass copies are in slots 2..5
  EXPECT_EQ(Pets::petName[5], "BubbleGrass");
  EXPECT_EQ(Label("TextMakeShiny").text, "Make Shiny 4/10");
  EXPECT_EQ(Pets::shinyName, "BubbleGrass");
  EXPECT_EQ(Pets::shinyCount, 4);
  EXPECT_TRUE(LogContains("shiny count: 4"));
  EXPECT_TRUE(LogContains("shiny name: BubbleGrass"));
  // Slot 0 holds Tree3, which has no next tier. Only the label changes; the shiny name and count
  // still describe the BubbleGrass click, so they need not match the selected pet.
  Click(0);
  EXPECT_EQ(Label("TextMakeShiny").text, "No Shiny Version");
  EXPECT_EQ(Pets::shinyName, "BubbleGrass");
  EXPECT_EQ(Pets::shinyCount, 4);
}

// The count is not capped at the ten copies a shiny needs, so the label can read 12/10.
TEST_F(GridTest, TwelveEqualPetsCountTwelve) {
  AddPets("Apple", "Common", 150, 12);
  Build();
  Click(0);
  EXPECT_EQ(Label("TextMakeShiny").text, "Make Shiny 12/10");
}

TEST_F(GridTest, DeleteMarksToggleOnOccupiedSlotsOnlyAndLeaveTheSelection) {
  AddPets("Tree", "Rare", 100, 3);
  Build();
  Click(1);
  // The mode is a static string that clicks consult, so setting it here has the effect of
  // switching modes without the trash button.
  SlotsManager::MouseStats = "Deleting";
  Click(2);
  EXPECT_TRUE(Pets::oSelectedToDeleted[2]);
  EXPECT_TRUE(Object("DeleteButt1").activeSelf());
  EXPECT_FALSE(Object("EquipButt").activeSelf());
  EXPECT_TRUE(Pets::oSelected[1]);
  // Only slots 0 to 2 are occupied, so slot 60 takes no mark.
  Click(60);
  EXPECT_FALSE(Pets::oSelectedToDeleted[60]);
  // A second click removes the only mark, and the delete button goes with it.
  Click(2);
  EXPECT_FALSE(Pets::oSelectedToDeleted[2]);
  EXPECT_FALSE(Object("DeleteButt1").activeSelf());

  // In a mode that is neither selecting nor deleting, a click neither marks the slot nor moves the
  // selection.
  SlotsManager::MouseStats = "Scratching";
  Click(0);
  EXPECT_FALSE(Pets::oSelectedToDeleted[0]);
  EXPECT_TRUE(Pets::oSelected[1]);
}

TEST_F(GridTest, DeletingAllMarkedKeepsTheLowestRatedPetWithItsMarkLeftOnItsOldSlot) {
  for (int rate : {500, 400, 300, 200, 100}) AddPets("Tree", "Rare", rate, 1);
  // The equipped flags are written directly, so the equipped count and coin rate must be refreshed
  // by the two calls below. The rate starts at 500 + 100 = 600 and has to fall to 100.
  Pets::oEqupied[0] = Pets::oEqupied[4] = true;
  Pets::setStats();
  VarCntrl::setAddCoins();
  Build();
  Click(0);
  // Writing the mode directly leaves the trash button's colour alone, which is why OnClickk
  // further down still switches to deleting.
  SlotsManager::MouseStats = "Deleting";
  for (int slot = 0; slot < 5; ++slot) Click(slot);
  pets->PetsDeleting();
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(Pets::CoinsAdd[0], 100);
  // The kept pet moves from slot 4 to slot 0 and its equipped flag moves with it. Its delete mark
  // belongs to the slot index and stays at 4, which is now empty.
  EXPECT_TRUE(Pets::oEqupied[0]);
  EXPECT_TRUE(Pets::IsEmpty(4));
  EXPECT_TRUE(Pets::oSelectedToDeleted[4]);
  for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(Pets::oSelectedToDeleted[static_cast<std::size_t>(slot)]);
  for (bool selected : Pets::oSelected) EXPECT_FALSE(selected);
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  EXPECT_EQ(Pets::AlloEqupied, 1);
  EXPECT_EQ(VarCntrl::AddsCoins, 100);
  EXPECT_EQ(Picture("PetsGlobal").sprite.name, "Unknow");

  // The mark left over shows the delete button on the next switch to deleting, then every mark goes.
  Object("DeleteButt1").SetActive(false);
  trash->OnClickk();
  EXPECT_TRUE(Object("DeleteButt1").activeSelf());
  for (bool mark : Pets::oSelectedToDeleted) EXPECT_FALSE(mark);
}

TEST_F(GridTest, AMarkLeftOnAnEmptySlotIsClearedWithoutCountingAPet) {
  AddPets("Tree", "Rare", 100, 2);
  AddPets("Apple", "Common", 10, 1);
  Build();
  Pets::oSelectedToDeleted[50] = true;  // left over from a refused deletion; the mode buttons keep it
  SlotsManager::MouseStats = "Deleting";
  Click(2);
  pets->PetsDeleting();
  // Two slots were marked, 2 and 50, but only one held a pet: the count goes from 3 to 2, not to
  // 1.
  EXPECT_EQ(Pets::PetsNumber, 2);
  EXPECT_FALSE(Pets::oSelectedToDeleted[50]);
  EXPECT_TRUE(Pets::IsEmpty(2));
  EXPECT_EQ(Pets::petName[1], "Tree");
}

TEST_F(GridTest, DeletingAnEquippedPetLowersTheCountAndTheCoinRateAtOnce) {
  AddPets("Tree", "Rare", 40, 1);
  AddPets("Apple", "Common", 10, 1);
  // Both pets are equipped, giving 40 + 10 = 50 coins. Deleting the first must leave 10 without
  // the test calling setAddCoins again.
  Pets::oEqupied[0] = Pets::oEqupied[1] = true;
  Pets::AlloEqupied = 2;
  VarCntrl::setAddCoins();
  Build();
  SlotsManager::MouseStats = "Deleting";
  Click(0);
  pets->PetsDeleting();
  EXPECT_EQ(Pets::AlloEqupied, 1);
  EXPECT_EQ(VarCntrl::AddsCoins, 10);
  // Apple closes the gap and moves from slot 1 to slot 0.
  EXPECT_EQ(Pets::petName[0], "Apple");
}

TEST_F(GridTest, TrashButtonSwitchesByItsColourAndResetGoesBackToSelecting) {
  AddPets("Tree", "Rare", 100, 2);
  Build();
  Click(0);
  Image& colour = Object("TrashButt").RequireComponent<Image>();
  trash->OnClickk();
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
  EXPECT_EQ(colour.color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(Object("PanelPetName").activeSelf());
  EXPECT_FALSE(Object("EquipButt").activeSelf());
  EXPECT_FALSE(Object("BGUpgradeButt").activeSelf());
  EXPECT_FALSE(Object("DeleteButt1").activeSelf());  // nothing was marked
  RunFor(0.25f);
  EXPECT_FALSE(Object("MakeShinyButt").activeSelf());
  // Switching to deleting hides the selected pet's controls but keeps the selection itself.
  EXPECT_TRUE(Pets::oSelected[0]);

  // Marks slot 1, so that the switch back has a mark to clear.
  Click(1);
  trash->OnClickk();
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  EXPECT_EQ(colour.color, Color::White());
  EXPECT_FALSE(Pets::oSelectedToDeleted[1]);

  // Another writer changed the mode: the colour still decides.
  SlotsManager::MouseStats = "Deleting";
  // The button is white here, so the click switches to deleting although the mode already says so.
  // A switch based on the mode would have gone back to selecting.
  trash->OnClickk();
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
  Click(1);
  // Puts a picture in place so that its removal is visible. The reset leaves the sprite empty,
  // unlike a click on an empty slot, which shows "Unknow".
  Object("PetsGlobal").RequireComponent<Image>().sprite = Sprite{"Tree"};
  trash->resett();
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  EXPECT_EQ(colour.color, Color::White());
  EXPECT_FALSE(Object("DeleteButt1").activeSelf());
  EXPECT_TRUE(Picture("PetsGlobal").sprite.empty());
  EXPECT_FALSE(Pets::oSelectedToDeleted[1]);
}

TEST_F(GridTest, OpenAndCloseButtonsAndTheFirstButtonShowsThePanel) {
  GameObject* shown = nullptr;
  ButtSetImagess* opener = nullptr;
  // Loads its own small scene instead of calling Build, so the fixture's component pointers stay
  // null and Click must not be used in this test.
  LoadScene("Buttons", [&](Scene& s) {
    GameObject& panel = s.CreateObject("ShowPetsPanel");
    panel.SetActive(false);
    shown = &panel;
    opener = &s.CreateObject("Open").AddComponent<ButtSetImagess>();
    opener->ID = 1;
    opener->ShowPetsPanel = &panel;
  });
  // The opener with ID 1 activates its panel during this first frame, before any click.
  Frames(1);
  EXPECT_TRUE(shown->activeSelf());
  opener->OnClickPetsButtFalse();
  EXPECT_FALSE(Pets::PetsPanel);
  EXPECT_FALSE(Pets::setImages);
  opener->OnClickPetsButtTrue();
  EXPECT_TRUE(Pets::PetsPanel);
  EXPECT_TRUE(Pets::setImages);
  opener->OnClickPrint();
  EXPECT_TRUE(LogContains("DAMN!"));
}

}  // namespace
}  // namespace hatchery
