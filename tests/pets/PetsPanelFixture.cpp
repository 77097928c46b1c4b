#include "PetsPanelFixture.h"

#include "pets/PetsAdder.h"
#include "pets/SlotNames.h"

namespace hatchery::test {

void PetsPanelTest::SetUp() { EngineTest::SetUp(); }

void PetsPanelTest::Build() {
  LoadScene("PetsPanel", [this](Scene& s) {
    GameObject& panel = s.CreateObject("PetsPanel");
    for (int i = 0; i < 100; ++i) {
      GameObject& slot = panel.AddChild(std::string(SlotNames::Slot(i)));
      slot.AddComponent<Image>();
      slot.AddChild(std::string(SlotNames::Pets(i))).AddComponent<Image>();
      GameObject& coins = slot.AddChild(std::string(SlotNames::TxAddCoins(i)));
      coins.AddComponent<Text>();
      coins.AddComponent<PetsAddCoins>().ID = i;
    }
    for (int k = 0; k < 30; ++k) s.CreateObject(std::string(SlotNames::PetPlaying(k))).AddComponent<Image>();
    panel.AddChild("PetsGlobal").AddComponent<Image>();
    panel.AddChild("TextMakeShiny").AddComponent<Text>();
    panel.AddChild("GlobalText").AddComponent<Text>();
    GameObject& name = panel.AddChild("PanelPetName");
    name.AddChild("TxPetName").AddComponent<Text>();
    GameObject& rate = name.AddChild("TxSelectedRate");
    rate.AddComponent<Text>();
    selectedRate = &rate.AddComponent<PetsAddCoins>();
    selectedRate->MaskUnknow = Sprite{"Mask"};
    GameObject& levels = panel.AddChild("TextLvLs");
    Text& levelText = levels.AddComponent<Text>();
    levels.AddComponent<Levels>();

    GameObject& equipButt = panel.AddChild("EquipButt");
    equipButt.AddComponent<Image>();
    equipButt.AddChild("TextEquip").AddComponent<Text>();
    GameObject& shinyButt = panel.AddChild("MakeShinyButt");
    GameObject& upgradeButt = panel.AddChild("BGUpgradeButt");
    upgrade = &upgradeButt.AddComponent<ButtUpgrade>();
    GameObject& price = upgradeButt.AddChild("TxUpgradePrice");
    price.AddComponent<Text>();
    price.AddComponent<TPetsUpgradePrice>();
    GameObject& deleteButt = panel.AddChild("DeleteButt1");
    deleteButt.SetActive(false);
    GameObject& shinyPanel = s.CreateObject("ShinyPanel");
    shinyPanel.SetActive(false);

    GameObject& addPanel = s.CreateObject("AddEquipedPanel");
    addPanel.SetActive(false);
    GameObject& offers = s.CreateObject("EquipOffers");
    equipPanel = &offers.AddComponent<TAddEquipedPanel>();
    for (const char* label : {"TxFrom0/1to0/2", "BuyEquipedpriceText", "TxAllPets"})
      offers.AddChild(label).AddComponent<Text>();
    GameObject& equipped = panel.AddChild("TEquipedPets");
    equipped.AddComponent<Text>();
    equipped.AddComponent<TEquipedPets>();

    GameObject& manager = s.CreateObject("Pets");
    pets = &manager.AddComponent<Pets>();
    pets->Unknow = Sprite{"Unknow"};
    for (auto species : PetSpecies::Names) pets->Picture(species) = Sprite{std::string(species)};
    pets->PanelPetName = &name;
    pets->EquipButt = &equipButt;
    pets->MakeShinyButt = &shinyButt;
    pets->BGUpgradeButt = &upgradeButt;
    pets->DeleteButt1 = &deleteButt;
    pets->ShinyPanel = &shinyPanel;
    pets->TextLvLs = &levelText;

    slots = &manager.AddComponent<SlotsManager>();
    slots->EquipButt = &equipButt;
    slots->DeleteButt1 = &deleteButt;
    slots->TextLvLs = &levelText;

    equip = &equipButt.AddComponent<ButtEquip>();
    equip->AddEquipedPanel = &addPanel;
    equip->MakeShinyButt = &shinyButt;
    equip->BGUpgradeButt = &upgradeButt;

    GameObject& trashButt = panel.AddChild("TrashButt");
    trashButt.AddComponent<Image>();
    trash = &trashButt.AddComponent<ButtTrash>();
    trash->PanelPetName = &name;
    trash->EquipButt = &equipButt;
    trash->MakeShinyButt = &shinyButt;
    trash->BGUpgradeButt = &upgradeButt;
    trash->DeleteButt1 = &deleteButt;
  });
  Frames(1);
}

Text& PetsPanelTest::Label(const std::string& name) { return Object(name).RequireComponent<Text>(); }
Image& PetsPanelTest::Picture(const std::string& name) { return Object(name).RequireComponent<Image>(); }
GameObject& PetsPanelTest::Object(const std::string& name) {
  GameObject* o = Engine::Get().activeScene()->FindIncludingInactive(name);
  if (!o) throw MissingObjectError(name);
  return *o;
}

void PetsPanelTest::AddPets(const std::string& name, const std::string& rarity, long long rate, int count) {
  for (int i = 0; i < count; ++i) PetsAdder::AddPet(name, rarity, rate);
}

}  // namespace hatchery::test
