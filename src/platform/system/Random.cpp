/*
 * Draws whole and fractional numbers from one shared generator, seeded by the system at first use.
 * After InitState the results repeat only if the same calls follow in the same order, since both
 * kinds of draw advance the same source.
 */
#include "platform/system/Random.h"

#include <random>

namespace hatchery::Random {
namespace {
std::mt19937& Source() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}
}  // namespace

int Range(int minInclusive, int maxExclusive) {
  // The distribution needs its lower bound not above its upper one. Range(3, 3) gives 3 without a
  // draw; Range(0, 3) gives 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Source());
}

void InitState(std::uint32_t seed) { Source().seed(seed); }

}  // namespace hatchery::Random
