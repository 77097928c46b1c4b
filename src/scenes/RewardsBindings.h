#pragma once
#include <vector>

#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The sections of the store, the social rewards and the rating prompt, in the table's order: the
// social links come before the store that holds them.
std::vector<Section> RewardsSections();

}  // namespace hatchery::scenes
