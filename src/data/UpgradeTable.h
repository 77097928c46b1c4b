#pragma once
#include <optional>
#include <string_view>

namespace hatchery {

// What one level of a pet adds to its coin rate and how much dearer the next level gets. Species pets:
// step 5^egg * 2^rarity * 3^(tier-1), factor 1.1 to 1.6 by rarity. Starters: their own step, the price
// kept. Any other name: none (the level is paid and gained, nothing else changes).
namespace UpgradeTable {
struct Step {
  float rateStep;
  bool keepsPrice;
  float priceFactor;
};
std::optional<Step> Find(std::string_view petName);
}  // namespace UpgradeTable

}  // namespace hatchery
