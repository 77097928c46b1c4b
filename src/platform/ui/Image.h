#pragma once
#include <algorithm>
#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"

namespace hatchery {

// A UI picture (no sprite: nothing is drawn); fillAmount draws a bar filled from the left.
class Image : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  Material material;
  bool preserveAspect = true;
  float fillAmount() const { return fill_; }
  void SetFillAmount(float amount) { fill_ = std::clamp(amount, 0.0f, 1.0f); }

 private:
  float fill_ = 1.0f;
};

// A picture in the world (wandering pets, world layers).
class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  int sortingOrder = 0;
  // The picture's width and height in world units, as it is drawn.
  Vector2 boundsSize() const {
    const Transform& t = transform();
    return {t.size.x * std::abs(t.localScale.x), t.size.y * std::abs(t.localScale.y)};
  }
};

}  // namespace hatchery
