#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The selected pet's level label: "LVL n/10"; empty with no selection.
class Levels : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Text* text_ = nullptr;
};

}  // namespace hatchery
