#pragma once
#include "platform/engine/Math.h"

namespace hatchery {

// The colours the scratch card and its panel show their state in; the reset runs only while its
// button is green.
namespace ScratchColours {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
}  // namespace ScratchColours

}  // namespace hatchery
