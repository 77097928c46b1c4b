#pragma once
#include <string>
#include <string_view>

namespace hatchery {

// Letters A to Z become a to z; every other byte (digits, signs, UTF-8 sequences) stays as it is,
// so the same text gives the same result on every device and in every culture.
std::string LowerCase(std::string_view text);

}  // namespace hatchery
