#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Slider.h"

namespace hatchery::scenes {

// Shows another bar's range and value: the level panel's coin bar follows the head-up price bar,
// which is the one the game code keeps up to date.
class SliderMirror : public Component {
 public:
  Slider* source = nullptr;
  void Update() override {
    auto* own = GetComponent<Slider>();
    if (!own || !source) return;
    own->minValue = source->minValue;
    own->maxValue = source->maxValue;
    own->SetValue(source->value());
  }
};

}  // namespace hatchery::scenes
