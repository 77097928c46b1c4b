#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery {

// A reference the scene builder sets on a component. An unset one is an error of the scene, reported
// the way the engine reports a missing object.
template <class T>
T& RequireField(T* field, std::string_view name) {
  if (!field) throw MissingObjectError(std::string(name));
  return *field;
}

// The component's own label, taken when it started: missing means the scene gave its object none.
inline Text& OwnLabel(Text* label, const GameObject& owner) {
  if (!label) throw MissingObjectError(owner.name() + " (label)");
  return *label;
}

// Objects found by name at each use; a missing or hidden one is an error of the scene.
template <class T>
T& FindComponent(std::string_view name) {
  return GameObject::FindRequired(name).RequireComponent<T>();
}
inline Text& FindText(std::string_view name) { return GameObject::FindRequired(name).RequireComponent<Text>(); }
inline Image& FindImage(std::string_view name) { return GameObject::FindRequired(name).RequireComponent<Image>(); }

}  // namespace hatchery
