#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The upgrade button's price label: the selected pet's next-level price, or "MAX" at level 10.
class TPetsUpgradePrice : public Component {
 public:
  float BMtUpgradelvlprice = 0;

  void Start() override;
  void Update() override;

 private:
  Text* text_ = nullptr;
};

}  // namespace hatchery
