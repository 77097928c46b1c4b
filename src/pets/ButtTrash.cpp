#include "pets/ButtTrash.h"

#include <algorithm>

#include "pets/Pets.h"
#include "pets/SlotsManager.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

namespace {
void ClearDeleteMarks() { Pets::oSelectedToDeleted.fill(false); }
bool AnyDeleteMark() {
  return std::any_of(Pets::oSelectedToDeleted.begin(), Pets::oSelectedToDeleted.end(),
                     [](bool m) { return m; });
}
}  // namespace

void ButtTrash::Start() { image_ = GetComponent<Image>(); }

Image& ButtTrash::OwnImage() { return OwnComponent(image_, gameObject(), "image"); }

void ButtTrash::OnClickk() {
  Image& image = OwnImage();
  if (image.color == Color::White()) {
    image.color = Color{1, 0, 0, 1};
    RequireField(PanelPetName, "PanelPetName").SetActive(false);
    if (AnyDeleteMark()) RequireField(DeleteButt1, "DeleteButt1").SetActive(true);
    RequireField(EquipButt, "EquipButt").SetActive(false);
    Invoke("ShinybuttFalse", 0.2f, [this] { ShinybuttFalse(); });
    RequireField(BGUpgradeButt, "BGUpgradeButt").SetActive(false);
    SlotsManager::MouseStats = "Deleting";
  } else {
    image.color = Color::White();
    RequireField(DeleteButt1, "DeleteButt1").SetActive(false);
    SlotsManager::MouseStats = "Selecting";
  }
  ClearDeleteMarks();
}

void ButtTrash::resett() {
  OwnImage().color = Color::White();
  RequireField(DeleteButt1, "DeleteButt1").SetActive(false);
  FindImage("PetsGlobal").sprite = Sprite{};
  SlotsManager::MouseStats = "Selecting";
  ClearDeleteMarks();
}

void ButtTrash::ShinybuttFalse() { RequireField(MakeShinyButt, "MakeShinyButt").SetActive(false); }

}  // namespace hatchery
