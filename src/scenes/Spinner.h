#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace hatchery::scenes {

// Turns its picture while it is on show: the loading cover's sign that a request is on its way.
class Spinner : public Component {
 public:
  float degreesPerSecond = 180;
  void Update() override {
    transform().rotationZ -= degreesPerSecond * Time::deltaTime();
    if (transform().rotationZ <= -360) transform().rotationZ += 360;
  }
};

}  // namespace hatchery::scenes
