#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Screen.h"

namespace hatchery {

// The orthographic camera of the world. orthographicSize is half the visible height in world units.
struct Camera {
  static inline float orthographicSize = 5.0f;
  static inline Vector3 position{0, 0, -10};
  static float aspect() {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f;
  }
  // A canvas point (pixels, origin top left) in world units.
  static Vector3 ScreenToWorldPoint(Vector2 canvas) {
    const float halfH = Screen::height / 2.0f;
    return {position.x + (canvas.x - Screen::width / 2.0f) / halfH * orthographicSize,
            position.y + (halfH - canvas.y) / halfH * orthographicSize, 0};
  }
  static void Reset() {
    orthographicSize = 5.0f;
    position = {0, 0, -10};
  }
};

}  // namespace hatchery
