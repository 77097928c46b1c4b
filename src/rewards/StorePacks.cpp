/*
 * Answers what the store's goods cost and where the player's counts of them are kept. Gem packs
 * come from a fixed table, boosts from their name and size. An unknown product, boost or size
 * gives a null pointer or an empty optional, which callers must test. Counts are handed out as
 * references or pointers into VarCntrl, so writing through them changes the player's count
 * directly.
 */
#include "rewards/StorePacks.h"

#include "core/VarCntrl.h"

namespace hatchery::StorePacks {

const std::array<GemPack, 6>& GemPacks() {
  // Built once on the first call and kept until the program ends, so pointers from FindGemPack
  // stay valid.
  static const std::array<GemPack, 6> packs = {{
      {"gems.10", 10, "2,29 USD", []() -> int& { return VarCntrl::Gems10_Purchased; }},
      {"gems.50", 50, "8,99 USD", []() -> int& { return VarCntrl::Gems50_Purchased; }},
      {"gems.100", 100, "16,99 USD", []() -> int& { return VarCntrl::Gems100_Purchased; }},
      {"gems.250", 250, "32,99 USD", []() -> int& { return VarCntrl::Gems250_Purchased; }},
      {"gems.500", 500, "59,99 USD", []() -> int& { return VarCntrl::Gems500_Purchased; }},
      {"gems.1000", 1000, "109,99 USD", []() -> int& { return VarCntrl::Gems1000_Purchased; }},
  }};
  return packs;
}

const GemPack* FindGemPack(std::string_view productId) {
  for (const GemPack& pack : GemPacks())
    if (pack.productId == productId) return &pack;
  return nullptr;
}

namespace {

// The price of the smallest pack; it doubles from each size to the next.
std::optional<int> SmallestPackPrice(std::string_view boost) {
  if (boost == "Eggs3Open") return 5;
  if (boost == "FastOpen") return 3;
  if (boost == "AutoOpen") return 4;
  return std::nullopt;
}

}  // namespace

std::optional<int> BoostPrice(std::string_view boost, int size) {
  std::optional<int> price = SmallestPackPrice(boost);
  if (!price) return std::nullopt;
  // The price doubles for each size passed over, so the order of kBoostSizes matters. "FastOpen"
  // at 450 goes 3, 6, 12 and returns 12; a size such as 300 matches nothing and gives no price.
  for (int packSize : kBoostSizes) {
    if (packSize == size) return price;
    *price *= 2;
  }
  return std::nullopt;
}

int* BoostCount(std::string_view boost) {
  if (boost == "Eggs3Open") return &VarCntrl::Available3EggsOpenBoost;
  if (boost == "FastOpen") return &VarCntrl::AvailableFastOpenBoost;
  if (boost == "AutoOpen") return &VarCntrl::AvailableAutoOpenBoost;
  return nullptr;
}

}  // namespace hatchery::StorePacks
