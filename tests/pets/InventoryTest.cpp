/*
 * Checks the inventory rules without the pets panel: adding, sorting by rate, counting equipped
 * pets and summing their coin rate. A pet is spread over parallel static arrays that share one
 * index, so a move has to carry its fields together. The tests write some of those arrays directly
 * and then call the code that must bring the derived values back in line. They rely on the static
 * state starting at the defaults that the first test lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

class InventoryTest : public test::EngineTest {
 protected:
  // Copies the first n rates so that a whole order can be compared in one expectation; n must not
  // exceed the number of slots.
  static std::vector<float> Rates(int n) {
    std::vector<float> r;
    for (int i = 0; i < n; ++i) r.push_back(Pets::CoinsAdd[static_cast<std::size_t>(i)]);
    return r;
  }
};

TEST_F(InventoryTest, NewPlayerDefaults) {
  EXPECT_EQ(Pets::SlotsStorage, 100);
  EXPECT_EQ(Pets::PetsNumber, 0);
  EXPECT_EQ(Pets::MaxoEqupied, 2);
  EXPECT_EQ(Pets::GamePets, 30);
  for (int i = 0; i < Pets::kEntries; ++i) EXPECT_TRUE(Pets::IsEmpty(i));
  EXPECT_EQ(VarCntrl::Coins, 10000);
  EXPECT_EQ(VarCntrl::LvL, 1);
  EXPECT_EQ(VarCntrl::Available3EggsOpenBoost, 5);
  EXPECT_EQ(VarCntrl::AvailableFastOpenBoost, 10);
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, 15);
  EXPECT_EQ(VarCntrl::Rebirths, 1);
  EXPECT_EQ(VarCntrl::RefreshTime, 120);
  EXPECT_EQ(VarCntrl::NextCard7, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(VarCntrl::RewardsNames[15], "Unknow");
  EXPECT_TRUE(VarCntrl::ScratchHiders[0]);
}

TEST_F(InventoryTest, EqualRateGoesBehindAndFlagsTravelButDeleteMarksStay) {
  PetsAdder::AddPet("A", "Rare", 100);
  PetsAdder::AddPet("B", "Common", 50);
  PetsAdder::AddPet("C", "Common", 20);
  Pets::oEqupied[1] = true;
  Pets::oSelected[2] = true;
  Pets::oSelectedToDeleted[1] = true;
  Pets::lvl[1] = 4;
  // D ties with B at 50 and goes behind it into slot 2, which pushes C and its selected flag from
  // slot 2 to slot 3.
  PetsAdder::AddPet("D", "Common", 50);
  EXPECT_EQ(Rates(4), (std::vector<float>{100, 50, 50, 20}));
  EXPECT_EQ(Pets::petName[1], "B");
  EXPECT_EQ(Pets::petName[2], "D");
  EXPECT_EQ(Pets::petName[3], "C");
  EXPECT_TRUE(Pets::oEqupied[1]);
  EXPECT_EQ(Pets::lvl[1], 4);
  EXPECT_TRUE(Pets::oSelected[3]);
  EXPECT_TRUE(Pets::oSelectedToDeleted[1]);
  // The equipped flag was set by hand, so this count shows that adding a pet also recounts the
  // equipped ones.
  EXPECT_EQ(Pets::AlloEqupied, 1);
  EXPECT_EQ(Pets::PetsNumber, 4);
}

TEST_F(InventoryTest, HighestRateMovesFromLastSlotToFirst) {
  // Fills slots 0 to 98, leaving one free slot. Top then passes 99 pets, each of which shifts down
  // by one.
  for (int i = 0; i < 99; ++i) PetsAdder::AddPet("P", "Common", 10);
  Pets::oSelectedToDeleted[0] = true;
  PetsAdder::AddPet("Top", "VIP", 1000);
  EXPECT_EQ(Pets::petName[0], "Top");
  EXPECT_EQ(Pets::petRarity[0], "VIP");
  // The pet that was marked now sits in slot 1; the mark stayed with slot 0.
  EXPECT_TRUE(Pets::oSelectedToDeleted[0]);
  EXPECT_EQ(Pets::CoinsAdd[99], 10);
  EXPECT_EQ(Pets::PetsNumber, 100);
}

TEST_F(InventoryTest, LargeRatesRoundToSinglePrecision) {
  PetsAdder::AddPet("StarFish3", "Legendary", 720000);
  PetsAdder::AddPet("Panda2", "VIP", 1875000000);
  // Floats of this size are 128 apart, so 1875000000 is stored as 1875000064. The price is ten
  // times the integer rate, rounded once: 18750000000 becomes 18749999104. Multiplying the stored
  // rate instead would give 18750001152.
  EXPECT_EQ(Pets::CoinsAdd[0], 1875000064.0f);
  EXPECT_EQ(Pets::Upgradelvlprice[0], 18749999104.0f);
  EXPECT_EQ(Pets::CoinsAdd[1], 720000.0f);
  EXPECT_EQ(Pets::Upgradelvlprice[1], 7200000.0f);
}

TEST_F(InventoryTest, AddIntoEmptiedSlotResetsLevelAndPrice) {
  // Leaves an old level and rarity in an empty slot. The added pet must not inherit them: it gets
  // level 0, its own rarity and a price of 30 x 10.
  Pets::lvl[99] = 7;
  Pets::petRarity[99] = "Mythic";
  PetsAdder::AddPet("New", "Rare", 30);
  EXPECT_EQ(Pets::petName[0], "New");
  EXPECT_EQ(Pets::lvl[0], 0);
  EXPECT_EQ(Pets::petRarity[0], "Rare");
  EXPECT_EQ(Pets::Upgradelvlprice[0], 300);
}

TEST_F(InventoryTest, ResortOfSortedInventoryLeavesRedrawFlagAndRecountsEquipped) {
  PetsAdder::AddPet("A", "Rare", 100);
  PetsAdder::AddPet("B", "Rare", 10);
  // Lowers the flag raised earlier, so that the check below shows that a sort that moves nothing
  // requests no redraw.
  Pets::setImages = false;
  Pets::oEqupied[0] = Pets::oEqupied[1] = true;
  // A deliberately wrong count: getting 2 back shows that it is rebuilt from the flags, not
  // adjusted.
  Pets::AlloEqupied = 7;
  Pets::setStats();
  EXPECT_FALSE(Pets::setImages);
  EXPECT_EQ(Pets::AlloEqupied, 2);
}

TEST_F(InventoryTest, CoinRateSumsEquippedSlotsOnly) {
  PetsAdder::AddPet("A", "Rare", 40);
  PetsAdder::AddPet("B", "Rare", 10);
  Pets::oEqupied[1] = true;
  VarCntrl::setAddCoins();
  EXPECT_EQ(VarCntrl::AddsCoins, 10);
  Pets::oEqupied[0] = true;
  VarCntrl::setAddCoins();
  EXPECT_EQ(VarCntrl::AddsCoins, 50);
}

TEST_F(InventoryTest, StarterPetsAndFullInventoryRefusal) {
  PetsAdder* adder = nullptr;
  LoadScene("S", [&](Scene& s) { adder = &s.CreateObject("adder").AddComponent<PetsAdder>(); });
  adder->AddIcekemow();
  adder->AddChocolate();
  adder->AddCookies();
  EXPECT_EQ(Pets::petName[0], "Icekemow");
  EXPECT_EQ(Pets::Upgradelvlprice[0], 1000);
  // Cookies was added after Chocolate but has the higher rate, so it stands in front.
  EXPECT_EQ(Pets::petName[1], "Cookies");
  EXPECT_EQ(Pets::petName[2], "Chocolate");
  EXPECT_EQ(Pets::petRarity[2], "Common");
  // Adds 97 pets to the three starters, which fills all 100 slots; the next add is refused and the
  // count stays.
  for (int i = 3; i < 100; ++i) PetsAdder::AddPet("P", "Common", 1);
  adder->AddChocolate();
  EXPECT_EQ(Pets::PetsNumber, 100);
}

}  // namespace
}  // namespace hatchery
