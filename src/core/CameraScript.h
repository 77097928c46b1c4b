#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace hatchery {

// The camera fit: when it starts, sizes the orthographic camera so that the background fills the
// screen's width.
class CameraScript : public Component {
 public:
  SpriteRenderer* rink = nullptr;  // set in the scene: the background whose width the camera shows

  void Start() override;
};

}  // namespace hatchery
