#pragma once
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace hatchery {

// Egg places and pet pictures may be UI images or world pictures; either shows the sprite.
void SetPicture(GameObject& object, const Sprite& sprite);

}  // namespace hatchery
