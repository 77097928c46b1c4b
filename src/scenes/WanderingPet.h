#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace hatchery::scenes {

// A pet walking about the world: it wears the picture of one playing-pet place and hides its picture
// while that place is empty.
class WanderingPet : public Component {
 public:
  Image* place = nullptr;        // the "PetPlaying" picture it copies
  std::string emptySprite;       // the picture of an empty place
  std::string otherEmptySprite;  // the level-up's empty picture
  void Update() override {
    auto* own = GetComponent<SpriteRenderer>();
    if (!own || !place) return;
    const std::string& name = place->sprite.name;
    const bool empty = name.empty() || name == emptySprite || name == otherEmptySprite;
    own->sprite = empty ? Sprite{} : place->sprite;
  }
};

}  // namespace hatchery::scenes
