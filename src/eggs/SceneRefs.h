#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace hatchery {

// A reference the scene sets (hidden objects included): a missing one is an error of the scene.
template <class T>
T& Ref(T* reference, std::string_view field) {
  if (!reference) throw MissingObjectError(std::string(field));
  return *reference;
}

// A component of an active object found by name.
template <class T>
T& FindComponent(std::string_view name) {
  return GameObject::FindRequired(name).RequireComponent<T>();
}

// Egg places and pet pictures may be UI images or world pictures; either shows the sprite.
void SetPicture(GameObject& object, const Sprite& sprite);

}  // namespace hatchery
