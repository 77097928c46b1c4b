#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hatchery {

// What ten equal pets become: the next tier of the species, with the species' rarity and the rate
// 30 (tier 1 to 2) or 90 (tier 2 to 3) times 5^egg times 2^rarity. Tier-3 names and starters have none.
namespace ShinyTable {
struct Row {
  std::string newName;
  std::string_view rarity;
  std::int64_t coinRate;
};
std::optional<Row> Find(std::string_view petName);
bool HasNextTier(std::string_view petName);
}  // namespace ShinyTable

}  // namespace hatchery
