#pragma once
#include <optional>
#include <string_view>

namespace hatchery {

// Numbers read from texts typed or stored by people, the same in every culture. Both allow white space
// around the number and a leading sign; anything else, and a value out of range, gives nothing.
namespace NumberParse {
std::optional<int> Int(std::string_view text);      // decimal digits only: "42", "-7"
std::optional<float> Float(std::string_view text);  // "1.5", "-2", "3e6"; finite values only
}  // namespace NumberParse

}  // namespace hatchery
