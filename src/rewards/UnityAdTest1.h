#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace hatchery {

// A test script for the engine maker's ad service: it starts the service and shows its default ad
// when one is ready. Nothing of the game depends on it, and the game scene does not carry it: its
// start would start the service outside the rewarded videos' caps.
class UnityAdTest1 : public Component {
 public:
  std::string gameId;  // a setting

  void Start() override;
  void ShowAd();
};

}  // namespace hatchery
