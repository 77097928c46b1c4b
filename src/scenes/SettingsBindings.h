#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The rows of the game scene's settings panel.
Section SettingsPanelSection();

}  // namespace hatchery::scenes
