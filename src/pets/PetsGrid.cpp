// The pets panel's grid: redraw, selection, delete marks and deleting.
#include <algorithm>
#include <string>

#include "core/VarCntrl.h"
#include "data/ShinyTable.h"
#include "pets/Pets.h"
#include "pets/SlotNames.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

namespace {
std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
}  // namespace

// The picture depends on the species alone, so all tiers of one species share it; a name that
// Parse does not resolve gets Unknow.
const Sprite& Pets::PictureFor(std::string_view petName) const {
  auto tier = PetSpecies::Parse(petName);
  return tier ? SpeciesPictures[At(tier->species)] : Unknow;
}

void Pets::Start() {
  setPetsPlayingIMGS();
  setActiveSetIMGStrue();
}

// A missing slot picture leaves the request standing, so the redraw is tried again next step.
void Pets::FixedUpdate() {
  if (!setImages || !PetsPanel) return;
  for (int i = 0; i < SlotsStorage; ++i) FindImage(SlotNames::Pets(i)).sprite = PictureFor(petName.at(At(i)));
  setImages = false;
  // The playing-pets bar was built at the start, before the grid had pictures to copy.
  if (!gridDrawn_) setPetsPlayingIMGS();
  // Set after the refill, so if that throws, the next redraw builds the bar again.
  gridDrawn_ = true;
}

// In any other mode, such as "Scratching", the click does nothing.
void Pets::OnClick(int ID) {
  if (SlotsManager::MouseStats == "Selecting")
    Select(ID);
  else if (SlotsManager::MouseStats == "Deleting")
    ToggleDeleteMark(ID);
}

void Pets::Select(int ID) {
  const bool occupied = !IsEmpty(ID);
  // Every flag is rewritten, so at most one slot stays selected, and a click on an empty slot
  // clears the selection.
  for (std::size_t i = 0; i < oSelected.size(); ++i) oSelected[i] = occupied && i == At(ID);
  if (occupied) {
    RequireField(EquipButt, "EquipButt").SetActive(true);
    RequireField(MakeShinyButt, "MakeShinyButt").SetActive(true);
    RequireField(BGUpgradeButt, "BGUpgradeButt").SetActive(true);
    RequireField(PanelPetName, "PanelPetName").SetActive(true);
    CountShinyCopies(ID);
  } else {
    RequireField(EquipButt, "EquipButt").SetActive(false);
    Invoke("ShinybuttFalse", 0.2f, [this] { ShinybuttFalse(); });
    RequireField(BGUpgradeButt, "BGUpgradeButt").SetActive(false);
    FindText("GlobalText").text.clear();
    RequireField(TextLvLs, "TextLvLs").text.clear();
    RequireField(PanelPetName, "PanelPetName").SetActive(false);
  }
  // Copies whatever the slot shows at this moment, so the large picture is only as current as the
  // last grid redraw.
  FindImage("PetsGlobal").sprite = FindImage(SlotNames::Pets(ID)).sprite;
}

void Pets::CountShinyCopies(int ID) {
  const std::string& name = petName.at(At(ID));
  // This return leaves shinyCount and shinyName from an earlier selection. ShinyButt is held back
  // by the label text instead, so the wording here must match the one ShinyOffered compares with.
  if (!ShinyTable::HasNextTier(name)) {
    FindText("TextMakeShiny").text = "No Shiny Version";
    return;
  }
  shinyCount = 0;
  shinyName = name;
  // Only slots below PetsNumber are examined, which relies on the pets being packed at the front:
  // with 12 pets the scan runs from slot 11 down to 0. Three copies give "Make Shiny 3/10".
  for (int slot = PetsNumber - 1; slot >= 0; --slot) {
    if (petName.at(At(slot)) != shinyName) continue;
    ++shinyCount;
    Log::Info("shiny count: " + std::to_string(shinyCount));
    Log::Info("shiny name: " + shinyName);
  }
  FindText("TextMakeShiny").text = "Make Shiny " + std::to_string(shinyCount) + "/10";
}

// Flips the mark of one slot. An empty slot cannot be marked, and the delete button is hidden only
// when the last mark is gone.
void Pets::ToggleDeleteMark(int ID) {
  auto& mark = oSelectedToDeleted.at(At(ID));
  if (!mark) {
    if (!IsEmpty(ID)) {
      mark = true;
      RequireField(DeleteButt1, "DeleteButt1").SetActive(true);
    }
  } else {
    mark = false;
    if (std::none_of(oSelectedToDeleted.begin(), oSelectedToDeleted.end(), [](bool m) { return m; }))
      RequireField(DeleteButt1, "DeleteButt1").SetActive(false);
  }
  RequireField(EquipButt, "EquipButt").SetActive(false);
  Invoke("ShinybuttFalse", 0.2f, [this] { ShinybuttFalse(); });
}

// Slots are taken in order and the last pet is never deleted, so the marked pet with the lowest rate
// is the one that survives; its mark stays on its slot position.
void Pets::PetsDeleting() {
  for (int a = 0; a < SlotsStorage; ++a) {
    const auto s = At(a);
    // PetsNumber is tested afresh for each slot while the loop lowers it. With three pets, all
    // marked, slots 0 and 1 are emptied, and slot 2 is skipped because the count is then 1.
    if (!oSelectedToDeleted.at(s) || PetsNumber < 2) continue;
    FindImage(SlotNames::Pets(a)).sprite = Unknow;
    FindImage("PetsGlobal").sprite = Unknow;
    // Asked before the rate and name are overwritten, so the answer concerns the pet being
    // removed.
    if (!IsEmpty(a)) PetsNumber -= 1;
    CoinsAdd[s] = 0;
    petName[s] = "Unknow";
    oSelectedToDeleted[s] = false;
    oEqupied[s] = false;
  }
  std::fill_n(oSelected.begin(), UsableSlots(), false);
  SlotsManager::MouseStats = "Selecting";
  setImages = true;
  setStats();
  VarCntrl::setAddCoins();
}

// Also cancels a pending redraw, so a caller that needs one must request it afterwards, as
// ResetPetPanelAfterShiny does through setActiveSetIMGStrue.
void Pets::ReseteSelectingPets() {
  std::fill_n(oSelected.begin(), UsableSlots(), false);
  setImages = false;
}

void Pets::setActiveSetIMGStrue() {
  setImages = true;
  PetsPanel = true;
}

// With PetsPanel false, FixedUpdate returns at once; a request raised meanwhile waits until the
// panel is active again.
void Pets::setActiveSetIMGSfalse() {
  setImages = false;
  PetsPanel = false;
}

void Pets::ShinybuttFalse() { RequireField(MakeShinyButt, "MakeShinyButt").SetActive(false); }

}  // namespace hatchery
