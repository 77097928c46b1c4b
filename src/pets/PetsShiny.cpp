// The shiny upgrade: ten pets of one name become one pet of the next tier.
#include <string>

#include "core/VarCntrl.h"
#include "data/ShinyTable.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "pets/SlotNames.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

namespace {
bool ShinyOffered() { return FindText("TextMakeShiny").text != "No Shiny Version"; }
void Trace(const char* step) { Log::Info(std::to_string(Pets::shinyCount) + step); }
}  // namespace

void Pets::ShinyPanelSetActive() {
  if (ShinyOffered() && shinyCount >= 10) RequireField(ShinyPanel, "ShinyPanel").SetActive(true);
}

void Pets::ShinyButt() {
  Trace(": 1");
  Log::Info("shiny name: " + shinyName);
  if (!ShinyOffered() || shinyCount < 10) return;
  Trace(": 2");
  RemoveShinyCopies();
  setImages = true;
  setStats();
  ResetPetPanelAfterShiny();
  // Fewer copies than counted may be left; the new pet still needs a free slot.
  if (auto row = ShinyTable::Find(shinyName); row && PetsNumber < SlotsStorage)
    PetsAdder::AddPet(row->newName, row->rarity, row->coinRate);
  VarCntrl::setAddCoins();
}

// From the highest slot down, so the copies with the lowest rates go first and levelled ones stay.
void Pets::RemoveShinyCopies() {
  int budget = 10;
  for (int slot = PetsNumber - 1; slot >= 0 && budget > 0; --slot) {
    Trace(": 3");
    Log::Info("pet name: " + shinyName);
    const auto s = static_cast<std::size_t>(slot);
    if (petName.at(s) != shinyName) continue;
    Trace(": 4");
    FindImage(SlotNames::Pets(slot)).sprite = Unknow;
    PetsNumber -= 1;
    petName[s] = "Unknow";
    CoinsAdd[s] = 0;
    oEqupied[s] = false;
    FindText(SlotNames::TxAddCoins(slot)).text.clear();
    budget -= 1;
  }
}

void Pets::ResetPetPanelAfterShiny() {
  RequireField(EquipButt, "EquipButt").SetActive(false);
  Invoke("ShinybuttFalse", 0.2f, [this] { ShinybuttFalse(); });
  RequireField(BGUpgradeButt, "BGUpgradeButt").SetActive(false);
  FindText("GlobalText").text.clear();
  FindImage("PetsGlobal").sprite = Unknow;
  RequireField(TextLvLs, "TextLvLs").text.clear();
  for (int j = 0; j < SlotsStorage; ++j) FindImage(SlotNames::Slot(j)).color = SlotsManager::DefColor;
  SlotsManager::SelectedColorStatic();
  RequireField(PanelPetName, "PanelPetName").SetActive(false);
  ReseteSelectingPets();
  setActiveSetIMGStrue();
}

}  // namespace hatchery
