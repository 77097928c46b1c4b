#pragma once
#include <initializer_list>
#include <string_view>

namespace hatchery::Configuration {

// Typed readings of settings that hold a flag or a number as text. A value that cannot be read
// gives the fallback and one warning per key and value in the log.
bool Flag(std::string_view key, bool fallback);       // "true" or "false"
float Seconds(std::string_view key, float fallback);  // a number of seconds, at least 0
int Count(std::string_view key, int fallback);        // a whole number, at least 0
// The position of the value among the choices.
int Choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback);

}  // namespace hatchery::Configuration
