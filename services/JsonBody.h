#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "NodePath.h"

namespace hatchery::services {

// Deep enough for any record; keeps a hostile body or path from exhausting a thread's stack.
inline constexpr int kMaxBodyDepth = 64;

// Checks a request body and returns the JSON text to store for it: null members and empty objects
// dropped ("null" when nothing is left). A body that needs no such change is stored as sent.
// Throws BadRequest when it is not one JSON value, nests too deep or has a key that cannot name
// a node.
// `pathDepth` is the number of keys in the path the body is written to.
std::string storedText(std::string_view body, std::size_t pathDepth);

}  // namespace hatchery::services
