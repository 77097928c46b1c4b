#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The developer tools' rows of the game scene's table: the button that opens them and their panel.
Section DeveloperBindings();

}  // namespace hatchery::scenes
