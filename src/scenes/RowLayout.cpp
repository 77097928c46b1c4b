/*
 * Recomputes positions and widths from the sizes objects already have; SpreadRow passes each
 * button of a row to SetWidth.
 */
#include "scenes/RowLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hatchery::scenes {

void SetWidth(GameObject& object, float width) {
  const float old = object.transform.size.x;
  object.transform.size.x = width;
  // Without an old width the margins mean nothing and the ratio below would divide by zero, so the
  // children stay untouched.
  if (old <= 0) return;
  for (auto& child : object.children()) {
    Transform& t = child->transform;
    const float left = t.localPosition.x, right = old - (left + t.size.x);
    if (std::abs(left - right) <= 1) {
      // When 200 becomes 100, a part 180 wide at 10 moves to 5 and becomes 90 wide.
      if (t.size.x > old / 2) {
        t.localPosition.x = left * width / old;
        SetWidth(*child, t.size.x * width / old);
      } else {
        t.localPosition.x = (width - t.size.x) / 2;
      }
    } else if (right < left) {
      t.localPosition.x = width - right - t.size.x;
    }
  }
}

void SpreadRow(GameObject& row, float margin, float gap) {
  std::vector<GameObject*> buttons;
  for (auto& child : row.children()) buttons.push_back(child.get());
  if (buttons.empty()) return;
  std::stable_sort(buttons.begin(), buttons.end(), [](const GameObject* a, const GameObject* b) {
    return a->transform.localPosition.x < b->transform.localPosition.x;
  });
  const auto n = static_cast<float>(buttons.size());
  // Three buttons in a row 960 wide, with the default margin and gap, get (960 - 40 - 40) / 3,
  // about 293 each.
  const float width = (row.transform.size.x - 2 * margin - (n - 1) * gap) / n;
  float x = margin;
  for (GameObject* button : buttons) {
    button->transform.localPosition.x = x;
    SetWidth(*button, width);
    x += width + gap;
  }
}

}  // namespace hatchery::scenes
