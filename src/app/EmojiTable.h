#pragma once
#include <cstdint>
#include <string_view>

namespace hatchery::app {

// The emoji code point that pictures a name (a species, an icon), or 0 when none fits.
std::uint32_t EmojiFor(std::string_view spriteName);

}  // namespace hatchery::app
