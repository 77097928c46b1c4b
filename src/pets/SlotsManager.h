#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace hatchery {

// Colours the grid's slot backgrounds by state and the equip button by the selected slot; holds the
// pointer mode that decides what a click on a slot does.
class SlotsManager : public Component {
 public:
  // "Selecting", "Deleting" or "Scratching".
  static inline std::string MouseStats = "Selecting";

  static constexpr Color DefColor = Color::FromBytes(139, 255, 239, 255);
  static constexpr Color SelectingColor = Color::FromBytes(42, 173, 173, 255);
  static constexpr Color GreenColor = Color::FromBytes(151, 229, 129, 185);
  static constexpr Color SelectingGreenColor = Color::FromBytes(32, 137, 41, 200);
  static constexpr Color RedColor = Color::FromBytes(255, 54, 64, 255);
  // The equip button: green offers "Equip", magenta "UnEquip".
  static constexpr Color EquipColor{0, 1, 0, 1};
  static constexpr Color UnEquipColor{1, 0, 1, 1};

  GameObject* EquipButt = nullptr;
  GameObject* DeleteButt1 = nullptr;
  Text* TextLvLs = nullptr;

  void SelectedColor();
  // The same without a component, after the shiny upgrade has hidden the equip button: a lookup that
  // fails skips only its own step.
  static void SelectedColorStatic();
  void DeFFColor();

  static void ResetStatics();

 private:
  enum class Look { Marked, Equipped, Selected, Plain, SelectedEquipped };
  static Look LookOf(int slot);
  static const Color& ColorOf(Look look);
};

}  // namespace hatchery
