#pragma once
#include "scenes/Bindings.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::scenes {

// The game manager's pointer-mode buttons, in the pets panel beside the equip-slot button: what a click on a grid slot
// does, selecting or marking for deletion, and a swap between the two.
void BuildPointerModeBar(GameSceneParts& parts);  // needs the pets panel
Section PointerModeBar();

}  // namespace hatchery::scenes
