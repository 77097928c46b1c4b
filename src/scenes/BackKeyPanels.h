#pragma once
#include <vector>

#include "core/DeviceBackButton.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::scenes {

// A panel the back key closes: the field of `DeviceBackButton` and the scene object that fills it.
struct BackKeyPanel {
  GameObject* DeviceBackButton::*field;
  const char* object;
};

// The panels the back key closes in "GameScene". A panel that opens over the world adds its line to
// this one list; the component closes them in its own order.
const std::vector<BackKeyPanel>& BackKeyPanels();

void BuildBackKey(GameSceneParts& parts);  // needs every panel of the list

}  // namespace hatchery::scenes
