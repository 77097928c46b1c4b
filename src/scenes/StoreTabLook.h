#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "rewards/sStore.h"

namespace hatchery::scenes {

// Colours a store tab while its boost is the one the packs buy.
class StoreTabLook : public Component {
 public:
  std::string boost;
  Color selected, other;
  void Update() override {
    if (auto* image = GetComponent<Image>()) image->color = sStore::boostName == boost ? selected : other;
  }
};

}  // namespace hatchery::scenes
