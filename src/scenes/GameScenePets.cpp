// The pets panel: the selected pet, its buttons, the 100-slot grid and the shiny and equip-slot panels.
#include <string>

#include "data/PetSpecies.h"
#include "pets/ButtEquip.h"
#include "pets/ButtSetImagess.h"
#include "pets/ButtTrash.h"
#include "pets/ButtUpgrade.h"
#include "pets/Levels.h"
#include "pets/Pets.h"
#include "pets/PetsAddCoins.h"
#include "pets/SlotsManager.h"
#include "pets/TAddEquipedPanel.h"
#include "pets/TEquipedPets.h"
#include "pets/TPetsUpgradePrice.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scenes/DrawnWhileShown.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"
#include "scenes/SelectedPetRarity.h"
#include "scenes/TierMark.h"

namespace hatchery::scenes {
namespace {

// Builds the pets panel: a card with the selected pet at the top, a row of action buttons, the
// scrolling grid of slots and two modal panels. All objects are created first, and then Pets,
// SlotsManager, ButtEquip and ButtTrash get pointers to the same few buttons and labels, so they
// all act on shared objects. The pieces that belong to a selected pet start hidden, while the
// panel itself stays open. The card spans y 160 to 1580 and so ends 20 above the bottom bar, which
// starts at 1600.
constexpr float kCardX = 60, kCardY = 160, kCardW = 960, kCardH = 1420;

// Makes one slot for each index below Pets::SlotsStorage. The index goes into the object names,
// the tier mark and the coin label's ID, so the three must keep the same numbering.
void BuildGrid(GameObject& card) {
  GameObject& grid = Panel(card, "PetsGrid", 20, 560, 920, 840, Color::FromBytes(10, 12, 26, 160));
  grid.AddComponent<ScrollView>();
  for (int i = 0; i < Pets::SlotsStorage; ++i) {
    const float x = 4 + (i % 5) * 183.0f, y = 6 + (i / 5) * 190.0f;
    GameObject& slot = Panel(grid, "Slot" + std::to_string(i), x, y, 176, 182, SlotsManager::DefColor);
    GameObject& pet = Picture(slot, "Pets" + std::to_string(i), 26, 10, 124, 124, "Unknow");
    MarkTier(slot, "SlotTier" + std::to_string(i), 110, 8, 66, TierMark::Pet::InSlot, i, ImageOf(pet).sprite);
    GameObject& coins = Label(slot, "TxAddCoins" + std::to_string(i), 4, 134, 168, 44, "", 30, Style::Ink,
                              Text::Align::Center, true);
    coins.AddComponent<PetsAddCoins>().ID = i;
    slot.AddComponent<Button>();
  }
}

// ModalCard returns the inner card, so its parent is the object to switch: hiding only the card
// would leave the parent active. Pets receives that parent, not the card.
GameObject& BuildShinyPanel(GameObject& card, Pets& pets) {
  GameObject& modal = ModalCard(card, "ShinyPanel", 80, 420, 800, 520, Color::FromBytes(60, 40, 90));
  Label(modal, "ShinyTitle", 30, 30, 640, 80, "Make Shiny?", 52, Style::Gold, Text::Align::Left, true);
  Label(modal, "ShinyInfo", 40, 130, 720, 160, "Ten of these pets become one pet of the next tier.", 38);
  TextButton(modal, "ShinyConfirm", 200, 330, 400, 130, "Make Shiny!", Style::Magenta);
  CloseButton(modal, "ShinyClose");
  GameObject& panel = *modal.parent();
  panel.SetActive(false);
  pets.ShinyPanel = &panel;
  return panel;
}

// Built like the shiny panel, with the parent hidden at the end. The caller passes the returned
// parent to the equip button's component.
GameObject& BuildEquipSlotPanel(GameObject& card) {
  GameObject& modal = ModalCard(card, "AddEquipedPanel", 80, 420, 800, 560, Color::FromBytes(30, 60, 70));
  Label(modal, "AddEquipedTitle", 30, 30, 640, 80, "More equip slots", 50, Style::Gold, Text::Align::Left,
        true);
  Label(modal, "TxFrom0/1to0/2", 40, 130, 720, 90, "", 44, Color::White(), Text::Align::Center, true);
  Picture(modal, "BuyEquipedCoin", 220, 240, 80, 80, "Coin");
  Label(modal, "BuyEquipedpriceText", 310, 240, 300, 80, "", 48, Style::Gold, Text::Align::Left, true);
  TextButton(modal, "BuyEquipedButt", 200, 370, 400, 130, "Buy slot", Style::Green);
  CloseButton(modal, "AddEquipedClose");
  GameObject& panel = *modal.parent();
  panel.SetActive(false);
  return panel;
}

}  // namespace

// Leaves the root in parts.petsPanel, which BuildBottomBar copies for its Pets button, so this has
// to run before that builder.
void BuildPetsPanel(GameSceneParts& parts) {
  // The panel root carries the grid's name: it is open while the scene starts, so the grid is drawn
  // once and the playing-pets bar can copy its pictures, and the income bar closes it soon after.
  GameObject& root = OverlayPanel(parts, "PetsScrollView");
  parts.petsPanel = &root;
  auto& pets = root.AddComponent<Pets>();
  pets.Unknow = Sprite{"Unknow"};
  // Each species' sprite is named after the species itself, so an entry in PetSpecies::Names must
  // match a picture name, and SpeciesPictures is indexed by species number.
  for (int s = 0; s < PetSpecies::kCount; ++s)
    pets.SpeciesPictures[static_cast<std::size_t>(s)] =
        Sprite{std::string(PetSpecies::Names[static_cast<std::size_t>(s)])};
  auto& colours = root.AddComponent<SlotsManager>();
  root.AddComponent<TAddEquipedPanel>();

  GameObject& card = Panel(root, "PetsCard", kCardX, kCardY, kCardW, kCardH, Style::Card);
  Label(card, "PetsTitle", 30, 16, 500, 84, "My Pets", 56, Color::White(), Text::Align::Left, true);
  GameObject& close = CloseButton(card, "PetsClose");

  // The selected pet.
  Panel(card, "PetsGlobalBG", 30, 110, 270, 270, Color::FromBytes(255, 255, 255, 40));
  GameObject& selected = Picture(card, "PetsGlobal", 55, 116, 220, 220, "Unknow");
  MarkTier(card, "PetsGlobalTier", 196, 114, 84, TierMark::Pet::Selected, 0, ImageOf(selected).sprite);
  GameObject& namePanel = Node(card, "PanelPetName", 320, 110, 610, 160);
  // Under the picture, but part of the name panel: it shows and hides with the name.
  Label(namePanel, "TxPetRarity", 30 - 320, 336 - 110, 270, 40, "", 30, Color::White(), Text::Align::Center,
        true)
      .AddComponent<SelectedPetRarity>();
  Label(namePanel, "TxPetName", 0, 0, 610, 80, "", 52, Color::White(), Text::Align::Left, true);
  Picture(namePanel, "GlobalTextCoin", 0, 92, 56, 56, "Coin");
  // Outside the name panel, so that it is found by name while the panel is hidden, but drawn only with it.
  GameObject& rate =
      Label(card, "GlobalText", 382, 194, 320, 72, "", 42, Style::Gold, Text::Align::Left, true);
  auto& selectedRate = rate.AddComponent<PetsAddCoins>();
  // The grid's labels use IDs from 0 up, so -1 cannot collide with a slot; it marks the label that
  // belongs to the selected pet.
  selectedRate.ID = -1;
  selectedRate.MaskUnknow = Sprite{"Unknow"};
  rate.AddComponent<DrawnWhileShown>().shownWith = &namePanel;
  GameObject& levels =
      Label(namePanel, "TextLvLs", 390, 84, 220, 72, "", 40, Color::White(), Text::Align::Right, true);
  levels.AddComponent<Levels>();
  Label(card, "TxEquipedCaption", 320, 290, 180, 50, "Equipped", 32, Color::FromBytes(200, 200, 230),
        Text::Align::Left);
  Label(card, "TxEquipedPets", 500, 290, 110, 50, "", 36, Color::White(), Text::Align::Left, true)
      .AddComponent<TEquipedPets>();
  Label(card, "TxAllPetsCaption", 620, 290, 110, 50, "Pets", 32, Color::FromBytes(200, 200, 230),
        Text::Align::Left);
  Label(card, "TxAllPets", 720, 290, 200, 50, "", 36, Color::White(), Text::Align::Left, true);
  TextButton(card, "AddSlotButt", 320, 345, 290, 56, "+ equip slot", Style::Blue, "", 30);

  // The buttons on the selected pet.
  GameObject& equip =
      TextButton(card, "EquipButt", 20, 420, 200, 116, "Equip", SlotsManager::EquipColor, "TextEquip", 40);
  // Finds the caption by the name given to TextButton just above; the two strings must stay equal.
  TextOf(Child(equip, "TextEquip")).color = Style::Ink;
  auto& equipper = equip.AddComponent<ButtEquip>();
  // The background and the button are separate objects of the same size. The other components get
  // the background, so hiding it takes the button, its label, the coin and the price along.
  GameObject& upgradeBg = Panel(card, "BGUpgradeButt", 230, 420, 220, 116, Style::Orange);
  GameObject& upgrade = Node(upgradeBg, "UpgradeButt", 0, 0, 220, 116);
  upgrade.AddComponent<ButtUpgrade>();
  upgrade.AddComponent<Button>();
  Label(upgrade, "UpgradeLabel", 0, 6, 220, 50, "Upgrade", 36, Color::White(), Text::Align::Center, true);
  Picture(upgrade, "UpgradeCoin", 16, 62, 42, 42, "Coin");
  Label(upgrade, "TxUpgradePrice", 60, 58, 154, 50, "", 32, Color::White(), Text::Align::Left, true)
      .AddComponent<TPetsUpgradePrice>();
  GameObject& shiny = TextButton(card, "MakeShinyButt", 460, 420, 240, 116, "Make Shiny", Style::Magenta,
                                 "TextMakeShiny", 34);
  // Unlike the other four action buttons, this one is not in the list hidden at the end, so it
  // stays visible with no pet selected.
  GameObject& trash = Panel(card, "TrashButt", 710, 420, 90, 116, Color::White());
  Picture(trash, "TrashIcon", 10, 23, 70, 70, "Trash");
  auto& trashCan = trash.AddComponent<ButtTrash>();
  GameObject& remove = TextButton(card, "DeleteButt1", 810, 420, 130, 116, "Delete", Style::Red, "", 28);

  BuildGrid(card);
  GameObject& equipSlots = BuildEquipSlotPanel(card);
  BuildShinyPanel(card, pets);

  // Wiring waits until here because the pointers refer to objects made all through this function,
  // the equip-slot panel among the last. Several components hold the same button, so replacing one
  // means updating each block below: the upgrade background, for instance, goes to Pets, ButtEquip
  // and ButtTrash.
  pets.PanelPetName = &namePanel;
  pets.EquipButt = &equip;
  pets.MakeShinyButt = &shiny;
  pets.BGUpgradeButt = &upgradeBg;
  pets.DeleteButt1 = &remove;
  pets.TextLvLs = &TextOf(levels);
  colours.EquipButt = &equip;
  colours.DeleteButt1 = &remove;
  colours.TextLvLs = &TextOf(levels);
  equipper.AddEquipedPanel = &equipSlots;
  equipper.MakeShinyButt = &shiny;
  equipper.BGUpgradeButt = &upgradeBg;
  trashCan.PanelPetName = &namePanel;
  trashCan.EquipButt = &equip;
  trashCan.MakeShinyButt = &shiny;
  trashCan.BGUpgradeButt = &upgradeBg;
  trashCan.DeleteButt1 = &remove;

  trash.AddComponent<Button>();
  // The close button uses the same component as the bottom bar's Pets button and points at the
  // same panel, but its ID keeps the default where the opener sets 1.
  close.AddComponent<ButtSetImagess>().ShowPetsPanel = &root;

  // Hidden last, once the children are built and the captions looked up. The selected rate label
  // is not listed, since DrawnWhileShown ties its drawing to the name panel.
  for (GameObject* hidden : {&namePanel, &equip, &shiny, &upgradeBg, &remove}) hidden->SetActive(false);
}

}  // namespace hatchery::scenes
