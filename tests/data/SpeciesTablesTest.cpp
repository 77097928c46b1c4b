/*
 * Checks three lookups keyed by pet name: the split into species and tier, the row leading to the
 * next tier with its coin rate, and the upgrade step. Literal rows come first, then a walk over
 * the species recomputes the expected numbers from egg and rarity. Both walks build names alike,
 * with the bare name for tier 1 and a digit appended above that.
 */
#include <gtest/gtest.h>

#include "data/PetSpecies.h"
#include "data/ShinyTable.h"
#include "data/UpgradeTable.h"

namespace hatchery {
namespace {

TEST(PetSpeciesTest, NamesSplitIntoSpeciesAndTier) {
  struct Case {
    const char* name;
    int species, tier;
  };
  // The species index is egg * 6 + rarity: Milk is egg 5, rarity 3, hence 33, and Panda is 9 * 6 +
  // 5 = 59.
  const Case cases[] = {
      {"BubbleGrass", 0, 1}, {"Tree2", 1, 2}, {"Panda3", 59, 3}, {"Milk", 33, 1}, {"MilkCup2", 31, 2}};
  for (const Case& c : cases) {
    auto t = PetSpecies::Parse(c.name);
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(t->species, c.species) << c.name;
    EXPECT_EQ(t->tier, c.tier) << c.name;
  }
  // A name may carry one tier digit, 2 or 3, after an exactly spelled species; Panda22 has two
  // digits and "2" has no species in front.
  for (const char* none :
       {"Unknow", "Chocolate", "Cookies", "Icekemow", "Panda4", "Panda22", "panda", "2", ""})
    EXPECT_FALSE(PetSpecies::Parse(none)) << none;
}

TEST(ShinyTableTest, ExampleRowsAndTheOneException) {
  struct Row {
    const char* from;
    const char* to;
    const char* rarity;
    // Needs 64 bits: the rate of Panda2, 5625000000, does not fit in 32.
    std::int64_t rate;
  };
  const Row rows[] = {
      {"BubbleGrass", "BubbleGrass2", "Common", 30}, {"BubbleGrass2", "BubbleGrass3", "Common", 90},
      {"StarFish", "StarFish2", "VIP", 120000},      {"StarFish2", "StarFish3", "VIP", 720000},
      {"Raccoon", "Raccoon2", "Mythic", 937500000},  {"Panda", "Panda2", "VIP", 1875000000},
      {"Panda2", "Panda3", "VIP", 5625000000},
  };
  for (const Row& r : rows) {
    auto row = ShinyTable::Find(r.from);
    ASSERT_TRUE(row) << r.from;
    EXPECT_EQ(row->newName, r.to);
    EXPECT_EQ(row->rarity, r.rarity) << r.from;
    EXPECT_EQ(row->coinRate, r.rate) << r.from;
  }
}

TEST(ShinyTableTest, EveryOneOfTheHundredTwentyRowsFollowsTheRuleButStarFish2) {
  int rows = 0, exceptions = 0;
  for (int s = 0; s < PetSpecies::kCount; ++s) {
    const std::string name(PetSpecies::Names[static_cast<std::size_t>(s)]);
    // The rule is 30 * 5^egg * 2^rarity, tripled for the step from tier 2; Panda gives 30 *
    // 1953125 * 32 = 1875000000.
    std::int64_t rule = 30;
    for (int i = 0; i < PetSpecies::Egg(s); ++i) rule *= 5;
    for (int i = 0; i < PetSpecies::Rarity(s); ++i) rule *= 2;
    for (int tier = 1; tier <= 2; ++tier) {
      const std::string from = tier == 1 ? name : name + "2";
      auto row = ShinyTable::Find(from);
      ASSERT_TRUE(row) << from;
      ++rows;
      EXPECT_EQ(row->newName, name + (tier == 1 ? "2" : "3"));
      EXPECT_EQ(row->rarity, PetSpecies::RarityNames[static_cast<std::size_t>(PetSpecies::Rarity(s))]);
      const std::int64_t expected = tier == 1 ? rule : rule * 3;
      // StarFish2 should be 30 * 125 * 32 * 3 = 360000 by the rule, but the table holds 720000.
      // The count after the loop makes a second deviation, or the loss of this one, fail.
      if (row->coinRate != expected) {
        ++exceptions;
        EXPECT_EQ(from, "StarFish2");
        EXPECT_EQ(expected, 360000);
      }
    }
    // Tier 3 is the last, so no row leads on from it.
    EXPECT_FALSE(ShinyTable::Find(name + "3"));
  }
  EXPECT_EQ(rows, 120);
  EXPECT_EQ(exceptions, 1);
  for (const char* none : {"Chocolate", "Cookies", "Icekemow", "Unknow"})
    EXPECT_FALSE(ShinyTable::Find(none));
}

TEST(UpgradeTableTest, ExampleRowsAndStarters) {
  struct Row {
    const char* name;
    float step, factor;
  };
  const Row rows[] = {{"BubbleGrass", 1, 1.1f},       {"Tree2", 6, 1.2f},
                      {"Fennel2", 75, 1.1f},          {"StarFish3", 36000, 1.6f},
                      {"Croissant2", 9375, 1.1f},     {"CatIceCream3", 4500000.0f, 1.6f},
                      {"Giraffe", 15625000.0f, 1.4f}, {"Panda3", 562500000.0f, 1.6f}};
  for (const Row& r : rows) {
    auto step = UpgradeTable::Find(r.name);
    ASSERT_TRUE(step) << r.name;
    EXPECT_EQ(step->rateStep, r.step) << r.name;
    EXPECT_EQ(step->priceFactor, r.factor) << r.name;
    EXPECT_FALSE(step->keepsPrice);
  }
  const std::pair<const char*, float> starters[] = {{"Chocolate", 1}, {"Cookies", 3}, {"Icekemow", 10}};
  for (auto [name, rate] : starters) {
    auto step = UpgradeTable::Find(name);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->rateStep, rate);
    EXPECT_TRUE(step->keepsPrice);
  }
  EXPECT_FALSE(UpgradeTable::Find("Unknow"));
}

TEST(UpgradeTableTest, AllHundredEightyNamesFollowTheRule) {
  const float factors[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
  int names = 0;
  for (int s = 0; s < PetSpecies::kCount; ++s) {
    // Kept in double so that the product stays exact and is rounded once, at the cast. For the
    // last egg at tier 3, 5^9 * 9 = 17578125 needs 25 bits, one more than a float holds.
    double step = 1;
    for (int i = 0; i < PetSpecies::Egg(s); ++i) step *= 5;
    for (int i = 0; i < PetSpecies::Rarity(s); ++i) step *= 2;
    // The step triples with each tier: StarFish3 is 125 * 32 * 9 = 36000, without the exception
    // its coin rate has.
    for (int tier = 1; tier <= 3; ++tier, step *= 3) {
      std::string name(PetSpecies::Names[static_cast<std::size_t>(s)]);
      if (tier > 1) name += std::to_string(tier);
      auto row = UpgradeTable::Find(name);
      ASSERT_TRUE(row) << name;
      ++names;
      EXPECT_EQ(row->rateStep, static_cast<float>(step)) << name;
      EXPECT_EQ(row->priceFactor, factors[PetSpecies::Rarity(s)]) << name;
    }
  }
  EXPECT_EQ(names, 180);
}

}  // namespace
}  // namespace hatchery
