#pragma once
#include <optional>
#include <string>

namespace hatchery {

// How every counter shows a large amount: "N0" below a million, else two decimals of the amount in
// millions, billions, ... with the suffix "M", "B", "t", "q" or "s". No text for an amount in no band
// (not a number): the counter keeps what it showed.
namespace AmountFormat {
std::optional<std::string> Text(float amount);
// The band of an amount from a million on: divisor and suffix; false below a million or for NaN.
bool Band(float amount, float& divisor, const char*& suffix);
}  // namespace AmountFormat

}  // namespace hatchery
