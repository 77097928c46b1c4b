#pragma once
#include <string_view>
#include <vector>

namespace hatchery {

// Reading the time script's reply "D-M-Y/h:m:s".
namespace TimeReply {
// Every part between separators, empty ones included ("a//b" gives three parts).
std::vector<std::string_view> Split(std::string_view text, char separator);
// A decimal integer with optional sign and surrounding white space; 0 for anything else (out of
// range included).
int ParseIntOrZero(std::string_view part);
}  // namespace TimeReply

}  // namespace hatchery
