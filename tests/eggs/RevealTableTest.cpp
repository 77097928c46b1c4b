/*
 * Checks two lookups that need no panel or prepared state: the popup text for an egg and rarity,
 * and the rarity for a purchase code.
 */
#include <gtest/gtest.h>

#include <optional>

#include "eggs/HatchEffect.h"

namespace hatchery {
namespace {

TEST(RevealTable, PopupTexts) {
  EXPECT_EQ(HatchPopupText(0, 0), "<sprite=0>1 EXP");
  EXPECT_EQ(HatchPopupText(5, 0), "<sprite=0>3,125 EXP");
  EXPECT_EQ(HatchPopupText(9, 0), "<sprite=0>1,953,125 EXP");
  EXPECT_EQ(HatchPopupText(9, 5), "<sprite=0>62,500,000 EXP");
  EXPECT_EQ(HatchPopupText(3, 3), "<sprite=0>1,000 EXP");
}

TEST(RevealTable, RarityCodes) {
  struct Case {
    int from, to;
    std::optional<int> rarity;
  };
  // Ranges include both ends. Rarity 3 has two codes, 1 from a roll and 21 from a card; 0, 20 and
  // 24 border the valid ranges and must give no rarity.
  for (const Case& c :
       {Case{11, 19, 0}, Case{5, 10, 1}, Case{2, 4, 2}, Case{1, 1, 3}, Case{21, 21, 3}, Case{22, 22, 4},
        Case{23, 23, 5}, Case{0, 0, std::nullopt}, Case{20, 20, std::nullopt}, Case{24, 24, std::nullopt}})
    for (int code = c.from; code <= c.to; ++code) EXPECT_EQ(RarityOfCode(code), c.rarity) << code;
  EXPECT_FALSE(IsCardCode(19));
  EXPECT_TRUE(IsCardCode(21) && IsCardCode(23));
}

}  // namespace
}  // namespace hatchery
