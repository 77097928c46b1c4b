/*
 * Pins the egg catalogue to literal tables of prices, levels, species spellings and tier names.
 * Several lookups are checked in both directions, from index to name and back, so a reordered
 * table fails as surely as a misspelt entry. The experience and coin values are checked by the
 * ratios between neighbours plus a few fixed values.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/EggCatalogue.h"

namespace hatchery {
namespace {

using namespace EggCatalogue;

TEST(EggCatalogue, EggsPricesAndLevels) {
  struct Row {
    const char* name;
    float price;
  };
  const Row rows[] = {{"PlantsEgg", 6000.0f},    {"FruitsEgg", 180000.0f}, {"VegetablesEgg", 5e6f},
                      {"SummerEgg", 1.2e8f},     {"SushiEgg", 3.12e9f},    {"BreakFastEgg", 6.86e10f},
                      {"IceCreamEgg", 1.37e12f}, {"MouthEgg", 2.6e13f},    {"SpaceEgg", 4.68e14f},
                      {"ZooEgg", 8e15f}};
  // The position in rows is the egg index, so rows needs an entry for each egg; SushiEgg at index
  // 4 must have level 5.
  for (int e = 0; e < kEggs; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(At(e).name, rows[e].name);
    EXPECT_EQ(At(e).price, rows[e].price);
    EXPECT_EQ(At(e).level, e + 1);
    EXPECT_EQ(IndexOf(rows[e].name), e);
  }
  EXPECT_FALSE(IndexOf("BeachEgg"));
  EXPECT_THROW(At(10), std::out_of_range);
  EXPECT_THROW(Species(0, 6), std::out_of_range);
}

TEST(EggCatalogue, SixtySpeciesSpelledAsTheGameKnowsThem) {
  const char* expected[kEggs][kRarities] = {
      {"BubbleGrass", "Tree", "RainPlant", "Flower", "LakeFlower", "SunFlower"},
      {"Apple", "Pineapple", "Avocado", "Mamoncillos", "Watermelon", "Blueberry"},
      {"Fennel", "Corn", "Onions", "Aubergine", "Radish", "Tomato"},
      {"BeachBall", "Sufboard", "Juice", "SandBucket", "Sun", "StarFish"},
      {"MeatShsui", "FishSushi", "LettuceShushi", "TVshushi", "MeatBallsSushi", "RiceFish"},
      {"Croissant", "MilkCup", "Cookie", "Milk", "FriedEgg", "Tea"},
      {"Milkshake", "StickIceCream", "CupIceCream", "DoubleBallIceCream", "BigIceCream", "CatIceCream"},
      {"Tooth", "ToothFragileTeeth", "BrokenTooth", "ArtificialTooth", "CleanTooth", "DirtyTooth"},
      {"Star", "CrescentMoonNights", "Cloud", "Uranus", "Earth", "Rainbow"},
      {"Sheep", "Monkey", "Elephant", "Giraffe", "Raccoon", "Panda"},
  };
  // Sixty distinct names matter because FindPet turns a bare name into a single egg and rarity; a
  // shared name would be ambiguous.
  std::set<std::string_view> distinct;
  for (int e = 0; e < kEggs; ++e)
    for (int r = 0; r < kRarities; ++r) {
      EXPECT_EQ(Species(e, r), expected[e][r]);
      distinct.insert(Species(e, r));
    }
  EXPECT_EQ(distinct.size(), 60u);
  const char* rarities[] = {"Common", "Rare", "Epic", "Legendary", "Mythic", "VIP"};
  for (int r = 0; r < kRarities; ++r) {
    EXPECT_EQ(RarityName(r), rarities[r]);
    EXPECT_EQ(RarityIndex(rarities[r]), r);
  }
}

TEST(EggCatalogue, TierNamesAndLookUp) {
  EXPECT_EQ(TierName("Tree", 1), "Tree");
  EXPECT_EQ(TierName("Tree", 2), "Tree2");
  EXPECT_EQ(TierName("Tree", 3), "Tree3");
  EXPECT_THROW(TierName("Tree", 4), std::out_of_range);
  struct Case {
    const char* name;
    int egg, rarity, tier;
  };
  // Milk is the start of MilkCup, so the two must not be confused: Milk3 is rarity 3 at tier 3,
  // MilkCup2 is rarity 1 at tier 2.
  for (const Case& c : {Case{"BubbleGrass", 0, 0, 1}, Case{"Milk3", 5, 3, 3}, Case{"MilkCup2", 5, 1, 2},
                        Case{"Panda", 9, 5, 1}, Case{"Cookie2", 5, 2, 2}}) {
    SCOPED_TRACE(c.name);
    auto found = FindPet(c.name);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->egg, c.egg);
    EXPECT_EQ(found->rarity, c.rarity);
    EXPECT_EQ(found->tier, c.tier);
  }
  // Cookies is Cookie plus a letter that is no tier digit, and Tree4 lies past the last tier.
  for (const char* starter : {"Chocolate", "Cookies", "Icekemow", "Unknow", "Tree4", ""})
    EXPECT_FALSE(FindPet(starter)) << starter;
}

TEST(RevealTable, ValuesOfEveryPair) {
  const std::int64_t zooRow[] = {1953125, 3906250, 7812500, 15625000, 31250000, 62500000};
  for (int r = 0; r < kRarities; ++r) EXPECT_EQ(Exp(9, r), zooRow[r]);
  // With Exp(0, 0) fixed at 1 below, the two ratios determine the whole table as 5^egg * 2^rarity,
  // so Exp(9, 5) is 1953125 * 32 = 62500000.
  for (int e = 0; e < kEggs; ++e)
    for (int r = 0; r < kRarities; ++r) {
      SCOPED_TRACE(std::to_string(e) + "," + std::to_string(r));
      EXPECT_EQ(CoinRate(e, r), 10 * Exp(e, r));
      if (r > 0) {
        EXPECT_EQ(Exp(e, r), 2 * Exp(e, r - 1));
      }
      if (e > 0) {
        EXPECT_EQ(Exp(e, r), 5 * Exp(e - 1, r));
      }
      EXPECT_EQ(static_cast<std::int64_t>(static_cast<float>(Exp(e, r))), Exp(e, r));  // exact as a float
    }
  EXPECT_EQ(Exp(0, 0), 1);
  EXPECT_EQ(CoinRate(9, 5), 625000000);
}

}  // namespace
}  // namespace hatchery
