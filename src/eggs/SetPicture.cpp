/*
 * Shows a sprite on the object's UI Image if it has one, otherwise on its required SpriteRenderer.
 */
#include "eggs/SetPicture.h"

#include "platform/ui/Image.h"

namespace hatchery {

void SetPicture(GameObject& object, const Sprite& sprite) {
  if (auto* image = object.GetComponent<Image>()) {
    image->sprite = sprite;
    return;
  }
  object.RequireComponent<SpriteRenderer>().sprite = sprite;
}

}  // namespace hatchery
