#pragma once
#include <algorithm>

#include "platform/engine/Component.h"

namespace hatchery {

// A vertical scroll area: the object's rectangle is the viewport; its children are the content,
// drawn shifted up by scrollY and clipped to the viewport. The drawing layer keeps contentHeight.
class ScrollView : public Component {
 public:
  float scrollY = 0;
  float contentHeight = 0;
  float ViewportHeight() const;
  float MaxScroll() const { return std::max(0.0f, contentHeight - ViewportHeight()); }
  void ScrollBy(float dy) { scrollY = std::clamp(scrollY + dy, 0.0f, MaxScroll()); }
  // Scrolls the least needed to show the band [top, top + height) of the content.
  void Reveal(float top, float height) {
    if (top < scrollY)
      scrollY = top;
    else if (top + height > scrollY + ViewportHeight())
      scrollY = top + height - ViewportHeight();
    scrollY = std::clamp(scrollY, 0.0f, MaxScroll());
  }
};

}  // namespace hatchery

#include "platform/engine/GameObject.h"
namespace hatchery {
inline float ScrollView::ViewportHeight() const { return gameObject().transform.size.y; }
}  // namespace hatchery
