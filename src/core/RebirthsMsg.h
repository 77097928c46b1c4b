#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

class Text;

// The level-up panel's message about the multiplier the next level gives.
class RebirthsMsg : public Component {
 public:
  Text* text = nullptr;  // its own label, taken at start
  float ReReMsg = 0;     // the multiplier last shown
  void Start() override;
  void Update() override;
};

// The level-up panel's message about the free gems.
class RebirthsMsg2 : public Component {
 public:
  Text* text = nullptr;
  float ReReMsg2 = 0;
  void Start() override;
  void Update() override;
};

}  // namespace hatchery
