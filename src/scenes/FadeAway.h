#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// A pop-up that rises and fades each time it is shown, then hides itself.
class FadeAway : public Component {
 public:
  float seconds = 1.6f;
  float rise = 120;  // canvas pixels over its life
  void Awake() override { home_ = transform().localPosition; }
  void OnEnable() override {
    age_ = 0;
    transform().localPosition = home_;
  }
  void Update() override {
    age_ += Time::deltaTime();
    const float t = age_ / seconds;
    transform().localPosition = {home_.x, home_.y - rise * t, home_.z};
    for (auto& child : gameObject().children())
      if (auto* label = child->GetComponent<Text>()) label->color.a = t < 0.6f ? 1.0f : (1 - t) / 0.4f;
    if (age_ >= seconds) gameObject().SetActive(false);
  }

 private:
  Vector3 home_;
  float age_ = 0;
};

}  // namespace hatchery::scenes
