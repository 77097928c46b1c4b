/*
 * Cuts the query, prefix and suffix off a request target and turns what remains into checked keys.
 */
#include "NodePath.h"

#include "BadRequest.h"
#include "NodeKey.h"

namespace hatchery::services {

// With neither mark present the search gives npos, and substr then keeps the whole target.
std::string_view targetPath(std::string_view target) { return target.substr(0, target.find_first_of("?#")); }

NodePath parseNodePath(std::string_view target, std::string_view prefix) {
  std::string_view rest = targetPath(target);
  if (!rest.starts_with(prefix)) throw BadRequest("path outside the database");
  rest.remove_prefix(prefix.size());
  constexpr std::string_view suffix = ".json";
  if (!rest.ends_with(suffix)) throw BadRequest("path does not end in .json");
  rest.remove_suffix(suffix.size());

  NodePath path;
  if (rest.empty()) return path;  // "/db/.json" is the root
  for (;;) {
    // Split before decoding, or an escaped slash would divide a key. An empty segment, as in
    // "a//b", reaches checkNodeKey and is refused.
    const size_t slash = rest.find('/');
    std::string key = percentDecode(rest.substr(0, slash));
    checkNodeKey(key);
    path.keys.push_back(std::move(key));
    if (path.keys.size() > kMaxTreeDepth)
      throw BadRequest("path deeper than " + std::to_string(kMaxTreeDepth) + " keys");
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return path;
}

}  // namespace hatchery::services
