#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace hatchery {

// A clickable control. Handlers run like every engine callback: a failing handler logs one line and
// the handlers after it still run.
class Button : public Component {
 public:
  std::vector<std::function<void()>> onClick;
  bool interactable = true;
  void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
  // Returns false when the button could not be clicked (hidden, disabled or not interactable).
  bool Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    auto handlers = onClick;  // a handler may rebind the button
    for (auto& h : handlers) Engine::Guard("button " + gameObject().name(), h);
    return true;
  }
};

}  // namespace hatchery
