#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"

namespace hatchery {

// A reference the scene builder sets on a component. An unset one is an error of the scene, reported
// the way the engine reports a missing object.
template <class T>
T& RequireField(T* field, std::string_view name) {
  if (!field) throw MissingObjectError(std::string(name));
  return *field;
}

// A component the owner took from its own object when it started: missing means the scene gave that
// object none.
template <class T>
T& OwnComponent(T* taken, const GameObject& owner, std::string_view what) {
  if (!taken) throw MissingObjectError(owner.name() + " (" + std::string(what) + ")");
  return *taken;
}

// A component on an object found by name at each use; a missing or hidden one is an error of the scene.
template <class T>
T& FindComponent(std::string_view name) {
  return GameObject::FindRequired(name).RequireComponent<T>();
}

}  // namespace hatchery
