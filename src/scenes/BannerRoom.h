#pragma once
#include <vector>

#include "platform/ads/BannerArea.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "scenes/WorldUnits.h"

namespace hatchery::scenes {

// Keeps the bottom of the scene clear of the banner: while the banner takes the bottom of the canvas,
// the bars there move up by its height, and the world pictures beside their controls (tutorial
// arrows) move with them.
class BannerRoom : public Component {
 public:
  std::vector<GameObject*> bars;      // placed on the canvas
  std::vector<GameObject*> pointers;  // placed in the world

  void Update() override {
    const float height = ads::BannerArea::Height();
    if (height == lifted_) return;
    const float up = height - lifted_;
    for (GameObject* bar : bars) bar->transform.localPosition.y -= up;
    for (GameObject* pointer : pointers) pointer->transform.localPosition.y += up * WorldUnitsPerPixel();
    lifted_ = height;
  }

 private:
  float lifted_ = 0;
};

}  // namespace hatchery::scenes
