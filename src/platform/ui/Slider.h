/*
 * Holds a clamped value and tells its handlers only when a set really changes it.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace hatchery {

// A value between minValue and maxValue shown as a filled bar.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  std::vector<std::function<void(float)>> onValueChanged;
  float value() const { return value_; }
  void SetValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    // Setting 5 in a 0 to 1 slider already at 1 clamps to 1 and notifies nobody.
    if (v == value_) return;
    value_ = v;
    auto handlers = onValueChanged;
    for (auto& h : handlers) Engine::Guard("slider " + gameObject().name(), [&] { h(v); });
  }
  float normalizedValue() const {
    // From 10 to 30, 15 gives 0.25; an empty range gives 0 instead of dividing by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  }

 private:
  float value_ = 0;
};

}  // namespace hatchery
