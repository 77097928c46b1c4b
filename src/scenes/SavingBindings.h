#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The offline earnings panel's and the boost reward panel's rows of the game scene's table. The save
// button sits in the bottom bar, so its row is in the bottom bar's section.
Section OfflinePanelBindings();
Section RewardPanelBindings();

}  // namespace hatchery::scenes
