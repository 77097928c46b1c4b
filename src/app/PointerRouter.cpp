/*
 * Works out which control a pointer position means from the list of drawn items, and carries one
 * press from Press through Move to Release. A press ends as a scroll, a slider change or a click,
 * and Activate also moves the text focus. The item list and the scene objects are held as plain
 * pointers that this code does not own, so ForgetScene has to run when the scene is replaced.
 */
#include "app/PointerRouter.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace hatchery::app {
namespace {
constexpr float kScrollSlop = 14;  // canvas pixels a press may move and still be a click

// An image with zero alpha lets the pointer through to what lies behind it, unless its object also
// carries one of the controls or a scroll view.
bool CatchesPointer(const GameObject& o) {
  if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->color.a > 0) return true;
  if (auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->enabled() && !sr->sprite.empty()) return true;
  return o.GetComponent<Button>() || o.GetComponent<Toggle>() || o.GetComponent<Slider>() ||
         o.GetComponent<InputField>() || o.GetComponent<ScrollView>();
}
}  // namespace

const DrawItem* PointerRouter::TopmostAt(float x, float y) const {
  if (!items_) return nullptr;
  // Later items are drawn on top, so the search runs from the back of the list. The result points
  // into that list and lasts only as long as its contents.
  for (auto it = items_->rbegin(); it != items_->rend(); ++it) {
    if (it->clickThrough || !it->rect.Contains(x, y) || !it->clip.Contains(x, y)) continue;
    if (CatchesPointer(*it->object)) return &*it;
  }
  return nullptr;
}

GameObject* PointerRouter::ControlOf(GameObject* o) {
  for (; o; o = o->parent())
    if (o->GetComponent<Button>() || o->GetComponent<Toggle>() || o->GetComponent<Slider>() ||
        o->GetComponent<InputField>())
      return o;
  return nullptr;
}

GameObject* PointerRouter::ControlAt(float x, float y, GameObject** hit) const {
  const DrawItem* top = TopmostAt(x, y);
  if (hit) *hit = top ? top->object : nullptr;
  return top ? ControlOf(top->object) : nullptr;
}

ScrollView* PointerRouter::ScrollAt(float x, float y) const {
  const DrawItem* top = TopmostAt(x, y);
  for (GameObject* o = top ? top->object : nullptr; o; o = o->parent())
    if (auto* sv = o->GetComponent<ScrollView>()) return sv;
  return nullptr;
}

void PointerRouter::SetSliderFrom(GameObject& control, float x) {
  auto* slider = control.GetComponent<Slider>();
  if (!slider || !slider->interactable || !items_) return;
  for (const DrawItem& item : *items_) {
    if (item.object != &control || item.rect.w <= 0) continue;
    // With the item at x 100 and 200 wide, a pointer at 150 gives 0.25, so a range of 0 to 10 is
    // set to 2.5. The clamp holds the end value when a drag leaves the track.
    const float f = std::clamp((x - item.rect.x) / item.rect.w, 0.0f, 1.0f);
    slider->SetValue(slider->minValue + f * (slider->maxValue - slider->minValue));
    return;
  }
}

void PointerRouter::Press(float x, float y) {
  pressed_ = ControlAt(x, y);
  dragScroll_ = ScrollAt(x, y);
  pressX_ = x;
  pressY_ = y;
  lastY_ = y;
  scrolling_ = false;
  if (pressed_ && pressed_->GetComponent<Slider>() && !pressed_->GetComponent<Button>())
    SetSliderFrom(*pressed_, x);
}

void PointerRouter::Move(float x, float y) {
  if (pressed_ && pressed_->GetComponent<Slider>() && !scrolling_) {
    SetSliderFrom(*pressed_, x);
    return;
  }
  // Only vertical travel starts a scroll. After a press at y 100, a move to 108 does nothing and
  // one to 116 scrolls by 108 - 116 = -8, since lastY_ has followed the pointer and the earlier
  // travel is not made up.
  if (dragScroll_ && (scrolling_ || std::fabs(y - pressY_) > kScrollSlop)) {
    scrolling_ = true;
    dragScroll_->ScrollBy(lastY_ - y);
  }
  lastY_ = y;
}

void PointerRouter::Release(float x, float y) {
  GameObject* target = pressed_;
  // The held press is cleared before Activate, so code run by a click finds none in progress.
  pressed_ = nullptr;
  dragScroll_ = nullptr;
  if (scrolling_) {
    scrolling_ = false;
    return;
  }
  GameObject* under = ControlAt(x, y);
  // A click needs press and release on the same control. Releasing on a different control leaves
  // the text focus alone; releasing where there is none ends it.
  if (!target || under != target) {
    if (!under) Unfocus();
    return;
  }
  Activate(*target, x, y);
}

void PointerRouter::Activate(GameObject& control, float x, float) {
  if (auto* field = control.GetComponent<InputField>()) {
    if (field != focused_) {
      Unfocus();
      if (!field->readOnly && field->isActiveAndEnabled()) focused_ = field;
    }
    return;
  }
  // Ends any text editing before the click, so the entry is finished by the time the button or
  // toggle reacts.
  Unfocus();
  if (auto* button = control.GetComponent<Button>()) {
    button->Click();
    return;
  }
  if (auto* toggle = control.GetComponent<Toggle>()) {
    toggle->Click();
    return;
  }
  if (control.GetComponent<Slider>()) SetSliderFrom(control, x);
}

void PointerRouter::Wheel(float x, float y, float amount) {
  if (ScrollView* sv = ScrollAt(x, y)) sv->ScrollBy(-amount * 120);
}

void PointerRouter::Unfocus() {
  if (!focused_) return;
  InputField* field = focused_;
  // Cleared before EndEdit, so a nested call to Unfocus returns at once instead of ending the edit
  // twice.
  focused_ = nullptr;
  if (field->isActiveAndEnabled()) field->EndEdit();
}

// Unlike Unfocus it does not call EndEdit, because the field may have gone with its scene. items_
// is left as it is and has to be replaced through SetLayout.
void PointerRouter::ForgetScene() {
  pressed_ = nullptr;
  dragScroll_ = nullptr;
  focused_ = nullptr;
  scrolling_ = false;
}

}  // namespace hatchery::app
