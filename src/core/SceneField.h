#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Errors.h"

namespace hatchery {

// A reference the scene builder sets on a component. An unset one is an error of the scene, reported
// the way the engine reports a missing object.
template <class T>
T& RequireField(T* field, std::string_view name) {
  if (!field) throw MissingObjectError(std::string(name));
  return *field;
}

}  // namespace hatchery
