#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace hatchery {

// Tints a scratch-card cell's picture by whether the player has hatched the Legendary pet it shows,
// every frame, while the cell holds one and the level names an egg.
class setLegendaryWhitOrBlack : public Component {
 public:
  int ID = 0;  // the cell 0 to 15

  void Start() override { image_ = GetComponent<Image>(); }
  void Update() override;

 private:
  Image* image_ = nullptr;
};

}  // namespace hatchery
