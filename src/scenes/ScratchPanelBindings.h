#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// What the scratch panel's controls call: its close control, the scratch button, the 16 cells, the
// collect button and the reset button.
Section ScratchPanelBindings();

}  // namespace hatchery::scenes
