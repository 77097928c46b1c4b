#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// What the rewarded-video buttons of the scratch panel call, and the close of the panel a reward shows.
Section ScratchVideoBindings();
Section VideoRewardDoneBindings();

}  // namespace hatchery::scenes
