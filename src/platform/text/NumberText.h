#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hatchery {

// Number texts of an en-US culture, as every counter shows them. Rounding is half away from zero on
// the exact binary value, so 0.125 shows as "0.13" in F2.
namespace NumberText {
std::string N0(double value);       // grouped integer: 1,234,568
std::string F2(double value);       // two decimals, no grouping: 1234.57
std::string General(float value);   // up to seven significant digits, no trailing zeros: 1.1, 1.234568E+07
std::string General(double value);  // up to fifteen significant digits
std::string Integer(long long value);
// A 32-bit decimal integer with optional sign and surrounding white space, as a typed or received
// number text is read; none for anything else (out of range included).
std::optional<int> ParseInt(std::string_view text);
// A decimal number ("1.5", "-2", "3e6") read the same way, in every culture; finite values only.
std::optional<float> ParseFloat(std::string_view text);
}  // namespace NumberText

}  // namespace hatchery
