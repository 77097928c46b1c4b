/*
 * Works out the camera's half-height once, at start, from the background's width: 9 units on a 900
 * by 1600 screen give 8.
 */
#include "core/CameraScript.h"

#include "platform/engine/Camera.h"
#include "platform/engine/SceneRefs.h"
#include "platform/engine/Screen.h"

namespace hatchery {

void CameraScript::Start() {
  const float w = RequireField(rink, "rink").boundsSize().x;
  const float height = static_cast<float>(Screen::height);
  const float width = static_cast<float>(Screen::width);
  Camera::orthographicSize = (w * height) / width * 0.5f;
}

}  // namespace hatchery
