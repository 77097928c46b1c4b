#pragma once
#include <vector>

#include "platform/ads/BannerArea.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "scenes/WorldUnits.h"

namespace hatchery::scenes {

// Keeps the bottom of the scene clear of the banner: while the banner takes the bottom of the canvas,
// the bars there move up by its height, the world pictures beside their controls (tutorial arrows)
// move with them, and the shades that stop at the bars grow shorter by as much.
class BannerRoom : public Component {
 public:
  std::vector<GameObject*> bars;      // placed on the canvas
  std::vector<GameObject*> pointers;  // placed in the world
  std::vector<GameObject*> shades;    // placed on the canvas, down to the top of the bars

  void Update() override {
    const float height = ads::BannerArea::Height();
    if (height == lifted_) return;
    const float up = height - lifted_;
    for (GameObject* bar : bars) bar->transform.localPosition.y -= up;
    for (GameObject* pointer : pointers) pointer->transform.localPosition.y += up * WorldUnitsPerPixel();
    for (GameObject* shade : shades) shade->transform.size.y -= up;
    lifted_ = height;
  }

 private:
  float lifted_ = 0;
};

}  // namespace hatchery::scenes
