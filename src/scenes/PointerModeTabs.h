#pragma once
#include "pets/SlotsManager.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {

// Lights the pointer-mode button of the mode the grid is in, every frame; in scratching mode neither.
class PointerModeTabs : public Component {
 public:
  Image* selecting = nullptr;
  Image* deleting = nullptr;
  void Update() override {
    if (selecting) selecting->color = SlotsManager::MouseStats == "Selecting" ? Style::Green : Style::Grey;
    if (deleting) deleting->color = SlotsManager::MouseStats == "Deleting" ? Style::Red : Style::Grey;
  }
};

}  // namespace hatchery::scenes
