#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace hatchery {

// What the store sells: gem packs through the purchase service and boost packs for gems.
namespace StorePacks {

struct GemPack {
  std::string_view productId;
  int gems;
  std::string_view price;  // the price text of the purchase record and its path
  int& (*purchased)();     // the player's count of this pack
};
// In the order the ids are tested.
const std::array<GemPack, 6>& GemPacks();
const GemPack* FindGemPack(std::string_view productId);

// The six pack sizes, the only sizes a boost purchase accepts.
inline constexpr std::array<int, 6> kBoostSizes = {100, 220, 450, 1000, 2200, 5000};
// The gem price of a pack of `size` of the boost "Eggs3Open", "FastOpen" or "AutoOpen"; none for any
// other boost or size.
std::optional<int> BoostPrice(std::string_view boost, int size);
// The player's count of that boost; none for another name.
int* BoostCount(std::string_view boost);

}  // namespace StorePacks

}  // namespace hatchery
