#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// Draws its object's label only while another object is on show: the selected pet's rate label must
// stay findable by name while the name panel is hidden (a click on an empty slot clears it), yet on
// screen it belongs to the name panel.
class DrawnWhileShown : public Component {
 public:
  GameObject* shownWith = nullptr;
  void Update() override {
    if (auto* label = GetComponent<Text>(); label && shownWith)
      label->SetEnabled(shownWith->activeInHierarchy());
  }
};

}  // namespace hatchery::scenes
