// The pets panel: the selected pet, its buttons, the 100-slot grid and the shiny and equip-slot panels.
#include <string>

#include "pets/ButtEquip.h"
#include "pets/ButtSetImagess.h"
#include "pets/ButtTrash.h"
#include "pets/ButtUpgrade.h"
#include "pets/Levels.h"
#include "data/PetSpecies.h"
#include "pets/Pets.h"
#include "pets/PetsAddCoins.h"
#include "pets/SlotsManager.h"
#include "pets/TAddEquipedPanel.h"
#include "pets/TEquipedPets.h"
#include "pets/TPetsUpgradePrice.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

constexpr float kCardX = 60, kCardY = 160, kCardW = 960, kCardH = 1420;

struct PetsPanelRefs {
  Pets* pets;
  SlotsManager* colours;
  PetsAddCoins* selectedRate;
  GameObject* equip;
  GameObject* namePanel;
};

// The trash button keeps the selection while it hides the equip button and the name panel: the
// component's refresh would stop at the hidden equip label, so the tolerant static one runs then.
void RefreshColours(const PetsPanelRefs& refs) {
  if (refs.equip->activeInHierarchy())
    refs.colours->SelectedColor();
  else
    SlotsManager::SelectedColorStatic();
}

// The selected pet's rate and name, when its name label is on show.
void RefreshSelectedRate(const PetsPanelRefs& refs) {
  if (refs.namePanel->activeInHierarchy()) refs.selectedRate->setAddCoins();
}

void BuildGrid(GameObject& card, const PetsPanelRefs& refs) {
  GameObject& grid = Panel(card, "PetsGrid", 20, 560, 920, 840, Color::FromBytes(10, 12, 26, 160));
  grid.AddComponent<ScrollView>();
  for (int i = 0; i < Pets::SlotsStorage; ++i) {
    const float x = 4 + (i % 5) * 183.0f, y = 6 + (i / 5) * 190.0f;
    GameObject& slot = Panel(grid, "Slot" + std::to_string(i), x, y, 176, 182, SlotsManager::DefColor);
    Picture(slot, "Pets" + std::to_string(i), 26, 10, 124, 124, "Unknow");
    GameObject& coins = Label(slot, "TxAddCoins" + std::to_string(i), 4, 134, 168, 44, "", 30, Style::Ink,
                              Text::Align::Center, true);
    coins.AddComponent<PetsAddCoins>().ID = i;
    auto& button = slot.AddComponent<Button>();
    button.AddListener([refs, i] { refs.pets->OnClick(i); });
    button.AddListener([refs] { RefreshColours(refs); });
    button.AddListener([refs] { RefreshSelectedRate(refs); });
  }
}

GameObject& BuildShinyPanel(GameObject& card, Pets& pets, const PetsPanelRefs& refs) {
  GameObject& panel = Panel(card, "ShinyPanel", 80, 420, 800, 520, Color::FromBytes(60, 40, 90, 250));
  Label(panel, "ShinyTitle", 30, 30, 640, 80, "Make Shiny?", 52, Style::Gold, Text::Align::Left, true);
  Label(panel, "ShinyInfo", 40, 130, 720, 160, "Ten of these pets become one pet of the next tier.", 38);
  GameObject* self = &panel;
  TextButton(panel, "ShinyConfirm", 200, 330, 400, 130, "Make Shiny!", Style::Magenta, [&pets, refs, self] {
    pets.ShinyButt();
    refs.colours->SelectedColor();
    refs.selectedRate->noTEXT("shiny");
    pets.setPetsPlayingIMGS();
    self->SetActive(false);
  });
  CloseButton(panel, "ShinyClose", [self] { self->SetActive(false); });
  panel.SetActive(false);
  pets.ShinyPanel = &panel;
  return panel;
}

GameObject& BuildEquipSlotPanel(GameObject& card, TAddEquipedPanel& offer) {
  GameObject& panel = Panel(card, "AddEquipedPanel", 80, 420, 800, 560, Color::FromBytes(30, 60, 70, 250));
  Label(panel, "AddEquipedTitle", 30, 30, 640, 80, "More equip slots", 50, Style::Gold, Text::Align::Left, true);
  Label(panel, "TxFrom0/1to0/2", 40, 130, 720, 90, "", 44, Color::White(), Text::Align::Center, true);
  Picture(panel, "BuyEquipedCoin", 220, 240, 80, 80, "Coin");
  Label(panel, "BuyEquipedpriceText", 310, 240, 300, 80, "", 48, Style::Gold, Text::Align::Left, true);
  TextButton(panel, "BuyEquipedButt", 200, 370, 400, 130, "Buy slot", Style::Green, [&offer] { offer.OnClick(); });
  GameObject* self = &panel;
  CloseButton(panel, "AddEquipedClose", [self, &offer] {
    self->SetActive(false);
    offer.setFalseAddEquipedPanelsetActive();
  });
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildPetsPanel(GameSceneParts& parts) {
  // The panel root carries the grid's name: it is open while the scene starts, so the grid is drawn
  // once and the playing-pets bar can copy its pictures, and the income bar closes it soon after.
  GameObject& root = OverlayPanel(parts, "PetsScrollView");
  parts.petsPanel = &root;
  auto& pets = root.AddComponent<Pets>();
  parts.pets = &pets;
  pets.Unknow = Sprite{"Unknow"};
  for (int s = 0; s < PetSpecies::kCount; ++s)
    pets.SpeciesPictures[static_cast<std::size_t>(s)] = Sprite{std::string(PetSpecies::Names[static_cast<std::size_t>(s)])};
  auto& colours = root.AddComponent<SlotsManager>();
  auto& offer = root.AddComponent<TAddEquipedPanel>();

  GameObject& card = Panel(root, "PetsCard", kCardX, kCardY, kCardW, kCardH, Style::Card);
  Label(card, "PetsTitle", 30, 16, 500, 84, "My Pets", 56, Color::White(), Text::Align::Left, true);
  GameObject& close = CloseButton(card, "PetsClose", nullptr);

  // The selected pet.
  Panel(card, "PetsGlobalBG", 30, 110, 270, 270, Color::FromBytes(255, 255, 255, 40));
  Picture(card, "PetsGlobal", 45, 125, 240, 240, "Unknow");
  GameObject& namePanel = Node(card, "PanelPetName", 320, 110, 610, 160);
  Label(namePanel, "TxPetName", 0, 0, 610, 80, "", 52, Color::White(), Text::Align::Left, true);
  Picture(namePanel, "GlobalTextCoin", 0, 92, 56, 56, "Coin");
  // Outside the name panel: its component takes its label when the panel opens at scene start.
  GameObject& rate = Label(card, "GlobalText", 382, 194, 320, 72, "", 42, Style::Gold, Text::Align::Left, true);
  auto& selectedRate = rate.AddComponent<PetsAddCoins>();
  selectedRate.ID = -1;
  selectedRate.MaskUnknow = Sprite{"Unknow"};
  GameObject& levels = Label(namePanel, "TextLvLs", 390, 84, 220, 72, "", 40, Color::White(), Text::Align::Right, true);
  levels.AddComponent<Levels>();
  Label(card, "TxEquipedCaption", 320, 290, 180, 50, "Equipped", 32, Color::FromBytes(200, 200, 230), Text::Align::Left);
  Label(card, "TxEquipedPets", 500, 290, 110, 50, "", 36, Color::White(), Text::Align::Left, true)
      .AddComponent<TEquipedPets>();
  Label(card, "TxAllPetsCaption", 620, 290, 110, 50, "Pets", 32, Color::FromBytes(200, 200, 230), Text::Align::Left);
  Label(card, "TxAllPets", 720, 290, 200, 50, "", 36, Color::White(), Text::Align::Left, true);
  GameObject& addSlot = TextButton(card, "AddSlotButt", 320, 345, 290, 56, "+ equip slot", Style::Blue,
                                   [&offer] { offer.setTrueAddEquipedPanelsetActive(); }, "", 30);

  // The buttons on the selected pet.
  GameObject& equip = TextButton(card, "EquipButt", 30, 420, 200, 116, "Equip", SlotsManager::EquipColor, nullptr,
                                 "TextEquip", 40);
  TextOf(*equip.children().front()).color = Style::Ink;
  auto& equipper = equip.AddComponent<ButtEquip>();
  GameObject& upgradeBg = Panel(card, "BGUpgradeButt", 240, 420, 240, 116, Style::Orange);
  GameObject& upgrade = Node(upgradeBg, "UpgradeButt", 0, 0, 240, 116);
  auto& upgrader = upgrade.AddComponent<ButtUpgrade>();
  Label(upgrade, "UpgradeLabel", 0, 6, 240, 50, "Upgrade", 36, Color::White(), Text::Align::Center, true);
  Picture(upgrade, "UpgradeCoin", 20, 62, 42, 42, "Coin");
  Label(upgrade, "TxUpgradePrice", 64, 58, 170, 50, "", 32, Color::White(), Text::Align::Left, true)
      .AddComponent<TPetsUpgradePrice>();
  GameObject& shiny = TextButton(card, "MakeShinyButt", 490, 420, 240, 116, "Make Shiny", Style::Magenta,
                                 [&pets] { pets.ShinyPanelSetActive(); }, "TextMakeShiny", 34);
  GameObject& trash = Panel(card, "TrashButt", 740, 420, 90, 116, Color::White());
  Picture(trash, "TrashIcon", 10, 23, 70, 70, "Trash");
  auto& trashCan = trash.AddComponent<ButtTrash>();
  GameObject& remove = TextButton(card, "DeleteButt1", 840, 420, 100, 116, "Delete", Style::Red, nullptr, "", 30);

  PetsPanelRefs refs{&pets, &colours, &selectedRate, &equip, &namePanel};
  BuildGrid(card, refs);
  GameObject& equipSlots = BuildEquipSlotPanel(card, offer);
  // The offer's texts are written only while its panel is on show.
  ButtonOf(addSlot).AddListener([&equipSlots] { equipSlots.SetActive(true); });
  BuildShinyPanel(card, pets, refs);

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

  ButtonOf(equip).AddListener([&equipper] { equipper.OnClick(); });
  ButtonOf(equip).AddListener([&colours] { colours.SelectedColor(); });
  ButtonOf(equip).AddListener([&pets] { pets.setPetsPlayingIMGS(); });
  upgrade.AddComponent<Button>().AddListener([&upgrader] { upgrader.OnClick(); });
  upgrade.GetComponent<Button>()->AddListener([&colours] { colours.SelectedColor(); });
  upgrade.GetComponent<Button>()->AddListener([&selectedRate] { selectedRate.setAddCoins(); });
  auto& trashButton = trash.AddComponent<Button>();
  trashButton.AddListener([&trashCan] { trashCan.OnClickk(); });
  trashButton.AddListener([refs] { RefreshColours(refs); });
  ButtonOf(remove).AddListener([&pets] { pets.PetsDeleting(); });
  ButtonOf(remove).AddListener([&colours] { colours.SelectedColor(); });
  ButtonOf(remove).AddListener([&selectedRate] { selectedRate.noTEXT("shiny"); });
  ButtonOf(remove).AddListener([&pets] { pets.setPetsPlayingIMGS(); });

  auto& closer = close.AddComponent<ButtSetImagess>();
  closer.ShowPetsPanel = &root;
  GameObject* panel = &root;
  ButtonOf(close).AddListener([&closer] { closer.OnClickPetsButtFalse(); });
  ButtonOf(close).AddListener([&trashCan] { trashCan.resett(); });
  ButtonOf(close).AddListener([panel] { panel->SetActive(false); });

  for (GameObject* hidden : {&namePanel, &equip, &shiny, &upgradeBg, &remove}) hidden->SetActive(false);
}

}  // namespace hatchery::scenes
