#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hatchery {

// A UI label. The text may carry the inline tags <size=N>...</size> and <sprite=N> (or <sprite name=X>),
// kept as written; the drawing layer renders them.
class Text : public Component {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  float fontSize = 40;
  Color color = Color::White();
  Align alignment = Align::Center;
  bool bold = false;
};

}  // namespace hatchery
