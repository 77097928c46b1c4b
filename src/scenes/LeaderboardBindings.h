#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The leaderboard panel's rows of the game scene's table. Its button sits in the bottom bar, so its row
// is in the bottom bar's section.
Section LeaderboardBindings();

}  // namespace hatchery::scenes
