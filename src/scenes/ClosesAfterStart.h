#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hatchery::scenes {

// Lets the components before it on its object start with the scene, then closes the object: a panel
// whose start-up and timers run from the scene's start, and which opens only when asked. The last
// component of its object; the panel's children start when it is first opened.
class ClosesAfterStart : public Component {
 public:
  void Start() override { gameObject().SetActive(false); }
};

}  // namespace hatchery::scenes
