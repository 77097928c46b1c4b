/*
 * Converts canvas pixels to world units with one scale for both axes, measured from the canvas
 * centre, which lies at the camera's position. Canvas y grows downwards and world y upwards, so y
 * is subtracted.
 */
#include "scenes/WorldUnits.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace hatchery::scenes {

float WorldUnitsPerPixel() { return kWorldWidth / static_cast<float>(Screen::width); }

Vector3 CanvasToWorld(float x, float y) {
  const float k = WorldUnitsPerPixel();
  // At x = 0 this gives the camera's x minus 7, half of kWorldWidth, whatever the screen's width.
  return {Camera::position.x + (x - Screen::width / 2.0f) * k,
          Camera::position.y + (Screen::height / 2.0f - y) * k, 0};
}

void PlaceOverCanvas(GameObject& object, float x, float y, float w, float h) {
  object.transform.localPosition = CanvasToWorld(x + w / 2, y + h / 2);
  object.transform.size = {w * WorldUnitsPerPixel(), h * WorldUnitsPerPixel()};
}

}  // namespace hatchery::scenes
