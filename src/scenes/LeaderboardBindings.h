#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The leaderboard panel's rows of the game scene's table. Its button sits in the bottom bar, so its row
// is in the bottom bar's section. The refresh button starts the game manager's countdown of the
// cool-down: the first refresh of a process can be made once it has run 120 s.
Section LeaderboardBindings();

}  // namespace hatchery::scenes
