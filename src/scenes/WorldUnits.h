#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace hatchery::scenes {

// The world's background is this many units wide. The camera fit shows its width across the canvas,
// so world objects can be placed over canvas places while the scene is built, before the fit runs.
inline constexpr float kWorldWidth = 14.0f;

// World units per canvas pixel once the camera fits the background.
float WorldUnitsPerPixel();
// A canvas point (pixels, origin top left) in world units once the camera fits the background.
Vector3 CanvasToWorld(float x, float y);
// Places a world object (its position the centre) over a canvas rectangle; its parents sit at the origin.
void PlaceOverCanvas(GameObject& object, float x, float y, float w, float h);

}  // namespace hatchery::scenes
