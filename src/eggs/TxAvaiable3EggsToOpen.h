#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

// Writes the six "x" count labels every frame and, once any toggle has been clicked, greys the large
// backgrounds of empty choices.
class TxAvaiable3EggsToOpen : public Component {
 public:
  void Update() override;
};

}  // namespace hatchery
