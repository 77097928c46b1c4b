#pragma once
#include <nlohmann/json.hpp>

#include <string_view>

namespace hatchery::services {

// Deep enough for any record; keeps a hostile body from exhausting a worker's stack.
inline constexpr int kMaxBodyDepth = 64;

// Parses a request body as one JSON value. Throws BadRequest when it is not JSON or nests too deep.
nlohmann::json parseJsonBody(std::string_view body);

}  // namespace hatchery::services
