/*
 * Derives a look for each slot from the delete, selection and equip flags in Pets, then paints the
 * slot background and, for a selected slot, the equip button and its text. SelectedColor and
 * SelectedColorStatic share that derivation but reach their objects differently. The flags are
 * only read here, so a change to them shows after the next repaint.
 */
#include "pets/SlotsManager.h"

#include "pets/Pets.h"
#include "pets/SlotNames.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

HATCHERY_RESET_STATICS(SlotsManager);

void SlotsManager::ResetStatics() { MouseStats = "Selecting"; }

// The delete mark outranks the other flags: a slot that is marked, selected and equipped is
// Marked, so it turns red and leaves the equip button untouched.
SlotsManager::Look SlotsManager::LookOf(int slot) {
  const auto j = static_cast<std::size_t>(slot);
  if (Pets::oSelectedToDeleted[j]) return Look::Marked;
  const bool selected = Pets::oSelected[j], equipped = Pets::oEqupied[j];
  if (!selected && equipped) return Look::Equipped;
  if (selected && !equipped) return Look::Selected;
  if (!selected) return Look::Plain;
  return Look::SelectedEquipped;
}

const Color& SlotsManager::ColorOf(Look look) {
  switch (look) {
    case Look::Marked:
      return RedColor;
    case Look::Equipped:
      return GreenColor;
    case Look::Selected:
      return SelectingColor;
    case Look::Plain:
      return DefColor;
    case Look::SelectedEquipped:
      return SelectingGreenColor;
  }
  return DefColor;
}

void SlotsManager::SelectedColor() {
  for (int j = 0; j < Pets::SlotsStorage; ++j) {
    const Look look = LookOf(j);
    FindImage(SlotNames::Slot(j)).color = ColorOf(look);
    if (look == Look::Marked) {
      // The button is only ever shown here; hiding it after the last mark is removed is left to
      // Pets::ToggleDeleteMark.
      RequireField(DeleteButt1, "DeleteButt1").SetActive(true);
    } else if (look == Look::Selected || look == Look::SelectedEquipped) {
      const bool equipped = look == Look::SelectedEquipped;
      RequireField(EquipButt, "EquipButt").RequireComponent<Image>().color =
          equipped ? UnEquipColor : EquipColor;
      FindText("TextEquip").text = equipped ? "UnEquip" : "Equip";
    }
  }
}

// A marked slot only turns red here: the delete button belongs to the trash button's deleting mode,
// and the equip button has just been hidden.
void SlotsManager::SelectedColorStatic() {
  for (int j = 0; j < Pets::SlotsStorage; ++j) {
    const Look look = LookOf(j);
    if (GameObject* slot = GameObject::Find(SlotNames::Slot(j)))
      if (auto* image = slot->GetComponent<Image>()) image->color = ColorOf(look);
    if (look != Look::Selected && look != Look::SelectedEquipped) continue;
    const bool equipped = look == Look::SelectedEquipped;
    if (GameObject* button = GameObject::Find("EquipButt"))
      if (auto* image = button->GetComponent<Image>()) image->color = equipped ? UnEquipColor : EquipColor;
    if (GameObject* label = GameObject::Find("TextEquip"))
      if (auto* text = label->GetComponent<Text>()) text->text = equipped ? "UnEquip" : "Equip";
  }
}

// Only the paint is reset. The flags in Pets stay, so a later SelectedColor brings the state
// colours back.
void SlotsManager::DeFFColor() {
  for (int j = 0; j < Pets::SlotsStorage; ++j) FindImage(SlotNames::Slot(j)).color = DefColor;
  RequireField(TextLvLs, "TextLvLs").text.clear();
}

}  // namespace hatchery
