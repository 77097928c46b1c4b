#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hatchery::services {

// How deep a value may lie below the root, counting a path's keys and its body's nesting together.
inline constexpr std::size_t kMaxTreeDepth = 128;

// The keys from the tree's root to one node; no keys is the root itself.
struct NodePath {
  std::vector<std::string> keys;
};

// Parses a request target such as "/db/Players/john.doe.json?auth=x" (prefix "/db/").
// Each raw segment is percent-decoded on its own, so "%2F" stays inside one key.
// Throws BadRequest for anything that does not name exactly one node.
NodePath parseNodePath(std::string_view target, std::string_view prefix);

// The target without its query, safe to log (a query may carry credentials).
std::string_view targetPath(std::string_view target);

}  // namespace hatchery::services
