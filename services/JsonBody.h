#pragma once
#include <string>
#include <string_view>

namespace hatchery::services {

// Deep enough for any record; keeps a hostile body from exhausting a worker's stack.
inline constexpr int kMaxBodyDepth = 64;

// Checks a request body and returns the JSON text to store for it: null members and empty objects
// dropped ("null" when nothing is left). A body that needs no such change is stored as sent.
// Throws BadRequest when it is not one JSON value, nests too deep or has a key that cannot name
// a node.
std::string storedText(std::string_view body);

}  // namespace hatchery::services
