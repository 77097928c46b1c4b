#include "pets/ButtEquip.h"

#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/SlotsManager.h"
#include "pets/TAddEquipedPanel.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

void ButtEquip::OnClick() {
  for (std::size_t i = 0; i < Pets::oSelected.size(); ++i) {
    if (!Pets::oSelected[i]) continue;
    if (Pets::oEqupied[i]) {
      Pets::oEqupied[i] = false;
      Pets::AlloEqupied -= 1;
      gameObject().RequireComponent<Image>().color = SlotsManager::EquipColor;
      FindText("TextEquip").text = "Equip";
    } else if (Pets::AlloEqupied < Pets::MaxoEqupied) {
      Pets::oEqupied[i] = true;
      Pets::AlloEqupied += 1;
      gameObject().RequireComponent<Image>().color = SlotsManager::UnEquipColor;
      FindText("TextEquip").text = "UnEquip";
    } else {
      RequireField(AddEquipedPanel, "AddEquipedPanel").SetActive(true);
      TAddEquipedPanel::AddEquipedPanelsetActive = true;
      continue;
    }
    VarCntrl::setAddCoins();
  }
}

void ButtEquip::truee() {
  gameObject().SetActive(false);
  Invoke("ShinybuttFalse", 0.2f, [this] { ShinybuttFalse(); });
}

void ButtEquip::falsee() {
  truee();
  RequireField(BGUpgradeButt, "BGUpgradeButt").SetActive(false);
}

void ButtEquip::ShinybuttFalse() { RequireField(MakeShinyButt, "MakeShinyButt").SetActive(false); }

}  // namespace hatchery
