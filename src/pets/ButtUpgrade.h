#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

// The upgrade button: one level for the selected pet, paid with coins, up to level 10.
class ButtUpgrade : public Component {
 public:
  static constexpr int kMaxLevel = 10;
  void OnClick();
};

}  // namespace hatchery
