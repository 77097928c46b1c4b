#pragma once
#include <string>
#include <string_view>

namespace hatchery {

// A name or e-mail key as exactly one URL path segment: every byte outside the unreserved set
// (letters, digits, "-", ".", "_", "~") is percent-encoded, and a key made only of dots has its
// dots encoded too, so no key can climb to or reach into another node.
std::string PathKey(std::string_view key);

}  // namespace hatchery
