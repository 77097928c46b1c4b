/*
 * Turns an amount into short text: Text handles everything below a million itself and asks Band
 * for the unit of the rest.
 */
#include "data/AmountFormat.h"

#include "platform/text/NumberText.h"

namespace hatchery::AmountFormat {
namespace {
struct Row {
  float from;
  float divisor;
  const char* suffix;
};
// Highest band first; limits compared in single precision.
constexpr Row kBands[] = {
    {1e18f, 1e18f, "s"}, {1e15f, 1e15f, "q"}, {1e12f, 1e12f, "t"}, {1e9f, 1e9f, "B"}, {1e6f, 1e6f, "M"},
};
}  // namespace

bool Band(float amount, float& divisor, const char*& suffix) {
  // The first match wins, so 2.5e9 stops at "B" before it reaches "M". The top band has no upper
  // limit.
  for (const Row& r : kBands)
    if (amount >= r.from) {
      divisor = r.divisor;
      suffix = r.suffix;
      return true;
    }
  return false;
}

std::optional<std::string> Text(float amount) {
  // Negative amounts of whatever size take this path; NaN fails this comparison and those in Band.
  if (amount < 1000000.0f) return NumberText::N0(amount);
  float divisor = 0;
  const char* suffix = nullptr;
  if (!Band(amount, divisor, suffix)) return std::nullopt;
  const float quotient = amount / divisor;
  return NumberText::F2(quotient) + suffix;
}

}  // namespace hatchery::AmountFormat
