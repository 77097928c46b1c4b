#pragma once
#include <string>

namespace hatchery {

// How a picture is drawn, by name: the empty name (and "Normal") draws it plainly, "Effects" gives
// it a glow. The drawing layer decides how a name looks.
struct Material {
  std::string name;
  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace hatchery
