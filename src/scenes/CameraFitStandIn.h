#pragma once
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace hatchery::scenes {

// The world is 14 units wide across the canvas.
inline constexpr float kWorldWidth = 14.0f;

// Stands in for the camera fit (`CameraScript`, which sizes the camera to its background's width
// when it starts): sizes the camera to show the world's width whole, while the scene is built. The
// change that builds the camera fit deletes it.
inline void CameraFitStandIn() {
  Camera::orthographicSize = kWorldWidth * Screen::height / Screen::width * 0.5f;
}

}  // namespace hatchery::scenes
