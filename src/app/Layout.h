#pragma once
#include <vector>

#include "platform/engine/Scene.h"

namespace hatchery {
class ScrollView;
}

namespace hatchery::app {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect Intersect(const Rect& o) const;
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
};

// One active object as drawn this frame, in canvas pixels (1080 x 1920, origin top left).
struct DrawItem {
  GameObject* object = nullptr;
  Rect rect;           // scaled about its centre; rotation is about the centre too
  float rotation = 0;  // degrees, counter-clockwise as in the world
  Rect clip;           // the visible area (a scroll view's viewport, or the canvas)
  bool world = false;
  bool clickThrough = false;
  ScrollView* scroll = nullptr;  // the innermost scroll view holding the object
  float contentTop = 0;          // the object's top inside that scroll view's content
};

// UI objects: position is the top-left corner relative to the parent's top-left corner, in canvas
// pixels. World objects (WorldSpace): position is the centre in world units, seen through Camera.
std::vector<DrawItem> BuildLayout(const Scene& scene);
float PixelsPerWorldUnit();

}  // namespace hatchery::app
