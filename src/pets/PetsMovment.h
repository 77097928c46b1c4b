#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hatchery {

// A pet picture that walks between spots of the scene, waiting at each one it reaches.
class PetsMovment : public Component {
 public:
  float speed = 0;
  float startWaitTime = 0;
  std::vector<GameObject*> moveSpot;  // at least one
  float waitTime = 0;
  int randomSpot = 0;

  void Start() override;
  void FixedUpdate() override;

 private:
  void DrawSpot();
};

}  // namespace hatchery
