#pragma once
#include <string>
#include <string_view>

namespace hatchery::services {

// The one form of every refusal: {"error": message}, on one line.
std::string errorBody(std::string_view message);

}  // namespace hatchery::services
