#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The equipped count and limit: "1/2".
class TEquipedPets : public Component {
 public:
  Text* Ttext = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace hatchery
