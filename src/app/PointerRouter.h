#pragma once
#include <string>
#include <vector>

#include "app/Layout.h"

namespace hatchery {
class InputField;
class ScrollView;
}  // namespace hatchery

namespace hatchery::app {

// Turns pointer presses into clicks of buttons, toggles, sliders and text entries: the control is the
// nearest one at or above the topmost picture under the pointer. A press that moves far enough inside
// a scroll view scrolls it instead of clicking.
class PointerRouter {
 public:
  void SetLayout(const std::vector<DrawItem>* items) { items_ = items; }

  void Press(float x, float y);
  void Move(float x, float y);
  void Release(float x, float y);
  void Wheel(float x, float y, float amount);

  // The control a press at the point would reach, or nullptr; `hit` gets the picture under it.
  GameObject* ControlAt(float x, float y, GameObject** hit = nullptr) const;
  static GameObject* ControlOf(GameObject* object);

  InputField* focused() const { return focused_; }
  void Unfocus();
  void ForgetScene();  // the scene was replaced: drop every held pointer

 private:
  const DrawItem* TopmostAt(float x, float y) const;
  ScrollView* ScrollAt(float x, float y) const;
  void Activate(GameObject& control, float x, float y);
  void SetSliderFrom(GameObject& control, float x);

  const std::vector<DrawItem>* items_ = nullptr;
  GameObject* pressed_ = nullptr;
  ScrollView* dragScroll_ = nullptr;
  float pressX_ = 0, pressY_ = 0, lastY_ = 0;
  bool scrolling_ = false;
  InputField* focused_ = nullptr;
};

}  // namespace hatchery::app
