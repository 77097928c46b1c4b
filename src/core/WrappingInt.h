#pragma once
#include <cstdint>

namespace hatchery {

// Twice an int, wrapping on overflow the way the saved records expect of a 32-bit counter (never
// undefined behaviour).
inline int WrappingDouble(int value) { return static_cast<int>(static_cast<std::uint32_t>(value) * 2u); }

}  // namespace hatchery
