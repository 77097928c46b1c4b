#pragma once
#include <string>
#include <string_view>

namespace hatchery {

// A named picture. Identity is the name: two handles of the same picture compare equal, whoever made
// them; the drawing layer decides how a name looks. The empty name is "no picture".
struct Sprite {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// The picture of a plain filled rectangle in the image's colour.
inline constexpr std::string_view kPlainRectangle = "Rectangle";

}  // namespace hatchery
