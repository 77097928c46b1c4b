#pragma once
#include "core/GameManager.h"
#include "platform/engine/Component.h"

namespace hatchery::scenes {

// Stands in for the offline earnings' setting of the world pictures at 1.5 s (see
// GameManagerStandIns.h): asks `GameManager.callersetWorldImages` 1 s after the scene starts, which
// sets the pictures and lifts the cover half a second later. The change that builds the offline
// earnings deletes it.
class CoverLiftStandIn : public Component {
 public:
  GameManager* manager = nullptr;
  void Start() override {
    Invoke("callersetWorldImages", 1.0f, [this] { manager->callersetWorldImages(); });
  }
};

}  // namespace hatchery::scenes
