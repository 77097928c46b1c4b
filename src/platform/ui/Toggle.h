#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace hatchery {

// An on/off switch; changing the state by a click or SetIsOn notifies the handlers.
class Toggle : public Component {
 public:
  std::vector<std::function<void(bool)>> onValueChanged;
  bool interactable = true;
  bool isOn() const { return on_; }
  void SetIsOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    auto handlers = onValueChanged;
    for (auto& h : handlers) Engine::Guard("toggle " + gameObject().name(), [&] { h(on); });
  }
  void SetIsOnWithoutNotify(bool on) { on_ = on; }
  bool Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    SetIsOn(!on_);
    return true;
  }

 private:
  bool on_ = false;
};

}  // namespace hatchery
