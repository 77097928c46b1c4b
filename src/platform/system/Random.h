#pragma once
#include <cstdint>

namespace hatchery {

// The engine's random source; tests seed it to make rolls repeatable.
namespace Random {
int Range(int minInclusive, int maxExclusive);  // returns min when the range is empty
float Range(float minInclusive, float maxInclusive);
void InitState(std::uint32_t seed);
}  // namespace Random

}  // namespace hatchery
