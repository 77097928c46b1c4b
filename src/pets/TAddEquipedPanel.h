#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace hatchery {

// The equip-slot panel: prices the next equip slot every frame, sells it, and writes its texts.
class TAddEquipedPanel : public Component {
 public:
  static constexpr int kMaxEquipSlots = 30;
  // 64-bit: at multiplier 512 the price passes the 32-bit range from a limit of 25 on.
  static inline std::int64_t oEqupiedUPprice = 0;
  static inline bool AddEquipedPanelsetActive = false;

  // limit * multiplier * (multiplier / 3 + 1) * 1000, the division truncating; saturates rather than
  // wrap for multipliers no level reaches.
  static std::int64_t Price(int limit, int multiplier);

  void Update() override;
  void OnClick();
  void setTrueAddEquipedPanelsetActive();
  void setFalseAddEquipedPanelsetActive();

  static void ResetStatics();
};

}  // namespace hatchery
