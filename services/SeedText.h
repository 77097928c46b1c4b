#pragma once
#include <string_view>

namespace hatchery::services {

// seed.json, built into the program: one member per record that must exist before the game runs.
std::string_view seedText();

}  // namespace hatchery::services
