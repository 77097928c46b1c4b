#pragma once
#include <stdexcept>
#include <string>

namespace hatchery {

// A scene object that code needs is missing or hidden: an error of the scene. The engine catches it
// around every callback, logs one line and goes on, so the steps before it keep their effect.
class MissingObjectError : public std::runtime_error {
 public:
  explicit MissingObjectError(const std::string& name)
      : std::runtime_error("missing scene object \"" + name + "\"") {}
};

}  // namespace hatchery
