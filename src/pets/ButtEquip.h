#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hatchery {

// The equip button: equips or unequips the selected pet within the equip limit; at the limit it opens
// the equip-slot panel instead.
class ButtEquip : public Component {
 public:
  GameObject* AddEquipedPanel = nullptr;
  GameObject* MakeShinyButt = nullptr;
  GameObject* BGUpgradeButt = nullptr;

  void OnClick();
  void truee();
  void falsee();
  void ShinybuttFalse();
};

}  // namespace hatchery
