#pragma once
#include <cstddef>

namespace hatchery::services {

// Raises this process's open-file limit to the most it may have, since every connection holds one;
// returns the limit now in force.
std::size_t raiseOpenFileLimit();

}  // namespace hatchery::services
