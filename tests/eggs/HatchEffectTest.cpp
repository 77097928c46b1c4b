/*
 * Applies hatches directly, with no egg panel and no purchase, and reads the outcome from the
 * static state of Pets and VarCntrl. That state outlives a call, so the table case resets it
 * before each row, while the sleep case lets its calls add up on purpose.
 */
#include "core/VarCntrl.h"
#include "eggs/HatchEffect.h"
#include "pets/Pets.h"
#include "platform/engine/ProcessState.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

using HatchEffectTest = test::EngineTest;

TEST_F(HatchEffectTest, AddsThePetMarksItAndAddsItsExp) {
  struct Case {
    int egg, rarity;
    const char* species;
    const char* rarityName;
    float rate, exp;
  };
  for (const Case& c :
       {Case{0, 0, "BubbleGrass", "Common", 10, 1}, Case{5, 0, "Croissant", "Common", 31250, 3125},
        Case{9, 5, "Panda", "VIP", 625000000, 62500000}}) {
    SCOPED_TRACE(c.species);
    // The checks below expect one pet and the EXP of a single hatch, so anything left by the
    // previous row would fail them.
    ResetProcessState();
    const std::string popup = ApplyHatchEffect(c.egg, c.rarity);
    EXPECT_EQ(popup, HatchPopupText(c.egg, c.rarity));
    EXPECT_EQ(Pets::PetsNumber, 1);
    EXPECT_EQ(Pets::petName[0], c.species);
    EXPECT_EQ(Pets::petRarity[0], c.rarityName);
    EXPECT_EQ(Pets::CoinsAdd[0], c.rate);
    EXPECT_EQ(VarCntrl::EXP, c.exp);
    EXPECT_EQ(VarCntrl::PetsTaken(c.egg)[static_cast<std::size_t>(c.rarity)], 1);
  }
}

TEST_F(HatchEffectTest, OnlyTheLastEggCountsTowardItsSleep) {
  // Eggs 0 to 8 must leave the count at 10, then three hatches of egg 9 raise it to 13.
  VarCntrl::AnimalEggMaxOpen10 = 10;
  for (int egg = 0; egg < 9; ++egg) ApplyHatchEffect(egg, 0);
  EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 10);
  for (int i = 0; i < 3; ++i) ApplyHatchEffect(9, 2);
  EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 13);
  EXPECT_EQ(VarCntrl::PetsTaken(9)[2], 1);  // stays 1 on repeats
  EXPECT_EQ(Pets::PetsNumber, 12);
}

}  // namespace
}  // namespace hatchery
