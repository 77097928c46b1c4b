#pragma once
#include "platform/engine/Component.h"

namespace hatchery {

// Marks an object placed in world units (seen through the orthographic camera) rather than in canvas
// pixels: its position is the centre of its picture, its size the picture's size in world units.
// Children of a world object are world objects too.
class WorldSpace : public Component {};

}  // namespace hatchery
