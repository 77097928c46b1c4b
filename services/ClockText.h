#pragma once
#include <chrono>
#include <string>

namespace hatchery::services {

// The time script's reply, "D-M-Y/h:m:s" in UTC without leading zeros, such as "5-3-2021/7:8:9".
std::string clockText(std::chrono::system_clock::time_point now);

}  // namespace hatchery::services
