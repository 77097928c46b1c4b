/*
 * Checks what one upgrade does to the selected pet: it takes the price from the coins, raises the
 * level up to ten and, for known species, raises the rate by a fixed step. The price may grow by a
 * factor as well. The selected slot is read from static flags, and a higher rate can move the pet
 * to another slot together with its flags. Labels are refreshed by the next frame, so tests run
 * one before reading them.
 */
#include <gtest/gtest.h>

#include "PetsPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/PetsAdder.h"

namespace hatchery {
namespace {

using UpgradeTest = test::PetsPanelTest;

TEST_F(UpgradeTest, BubbleGrassClimbsToLevelTenThenShowsMax) {
  AddPets("BubbleGrass", "Common", 10, 1);
  Build();
  Click(0);
  VarCntrl::Coins = 100;  // exactly the price
  upgrade->OnClick();
  EXPECT_EQ(VarCntrl::Coins, 0);
  EXPECT_EQ(Pets::lvl[0], 1);
  EXPECT_EQ(Pets::CoinsAdd[0], 11);
  // The price starts at 10 x 10 = 100 and grows by a tenth per level: 100, 110, 121. The rate
  // grows by 1 per level.
  EXPECT_EQ(Pets::Upgradelvlprice[0], 110);
  VarCntrl::Coins = 1e6f;
  upgrade->OnClick();
  EXPECT_EQ(Pets::CoinsAdd[0], 12);
  EXPECT_EQ(Pets::Upgradelvlprice[0], 121);
  Frames(1);
  EXPECT_EQ(Label("TxUpgradePrice").text, "121");

  // Repeats the eight upgrades from level 2 to 10 with the same float operations in the same
  // order. The comparisons below are exact, so a shortcut such as a power of 1.1 could differ in
  // the last digits.
  float coins = VarCntrl::Coins, price = Pets::Upgradelvlprice[0];
  for (int level = 2; level < 10; ++level) {
    coins -= price;
    price *= 1.1f;
    upgrade->OnClick();
  }
  EXPECT_EQ(Pets::lvl[0], 10);
  EXPECT_EQ(Pets::CoinsAdd[0], 20);
  EXPECT_EQ(VarCntrl::Coins, coins);
  EXPECT_EQ(Pets::Upgradelvlprice[0], price);
  // At level ten a further click neither raises the level nor takes coins.
  upgrade->OnClick();
  EXPECT_EQ(Pets::lvl[0], 10);
  EXPECT_EQ(VarCntrl::Coins, coins);
  Frames(1);
  EXPECT_EQ(Label("TxUpgradePrice").text, "MAX");
  EXPECT_EQ(Label("TextLvLs").text, "LVL 10/10");
}

TEST_F(UpgradeTest, TooFewCoinsOrNoSelectionDoNothing) {
  AddPets("Tree", "Rare", 30, 1);
  Build();
  VarCntrl::Coins = 299;
  upgrade->OnClick();
  EXPECT_EQ(Pets::lvl[0], 0);
  VarCntrl::Coins = 1e6f;
  // With no slot selected the frame must leave this text alone.
  Label("TxUpgradePrice").text = "kept";
  upgrade->OnClick();
  Frames(1);
  EXPECT_EQ(Pets::lvl[0], 0);
  EXPECT_EQ(Label("TxUpgradePrice").text, "kept");
}

TEST_F(UpgradeTest, StartersKeepTheirPriceAndRiseByTheirOwnStep) {
  Build();
  PetsAdder starters;
  starters.AddIcekemow();
  starters.AddCookies();
  starters.AddChocolate();
  const std::tuple<int, float, float> cases[] = {{0, 100, 10}, {1, 30, 3}, {2, 10, 1}};
  VarCntrl::Coins = 1e6f;
  for (auto [slot, rate, step] : cases) {
    // Selects by writing the flags directly. The slot numbers stay valid during the upgrades,
    // because the rates end at 200, 60 and 20 and the order never changes.
    for (auto& s : Pets::oSelected) s = false;
    Pets::oSelected[static_cast<std::size_t>(slot)] = true;
    const float price = Pets::Upgradelvlprice[static_cast<std::size_t>(slot)];
    for (int i = 0; i < 10; ++i) upgrade->OnClick();
    EXPECT_EQ(Pets::lvl[static_cast<std::size_t>(slot)], 10);
    EXPECT_EQ(Pets::CoinsAdd[static_cast<std::size_t>(slot)], rate + 10 * step);
    EXPECT_EQ(Pets::Upgradelvlprice[static_cast<std::size_t>(slot)], price);
  }
}

TEST_F(UpgradeTest, TierThreeUsesItsRaritysFactorAndOtherNamesOnlyGainTheLevel) {
  AddPets("Panda3", "VIP", 5625000000, 1);
  AddPets("Mystery", "Rare", 50, 1);
  Build();
  VarCntrl::Coins = 1e20f;
  Click(0);
  const float price = Pets::Upgradelvlprice[0], rate = Pets::CoinsAdd[0];
  upgrade->OnClick();
  // The VIP price factor is 1.6, against 1.1 for the Common pet above. The step is a tenth of the
  // starting rate.
  EXPECT_EQ(Pets::Upgradelvlprice[0], price * 1.6f);
  EXPECT_EQ(Pets::CoinsAdd[0], rate + 562500000.0f);
  Click(1);
  upgrade->OnClick();
  // The name Mystery has no step of its own: the upgrade is paid for and the level rises, but rate
  // and price stay at 50 and 500.
  EXPECT_EQ(Pets::lvl[1], 1);
  EXPECT_EQ(Pets::CoinsAdd[1], 50);
  EXPECT_EQ(Pets::Upgradelvlprice[1], 500);
  EXPECT_EQ(VarCntrl::Coins, 1e20f - price - 500);
}

TEST_F(UpgradeTest, UpgradedPetMovesUpWithItsSelectionAndEarnsAtOnceWhenEquipped) {
  AddPets("Apple", "Common", 150, 1);   // step 5
  AddPets("Fennel", "Common", 148, 1);  // step 25
  Pets::oEqupied[1] = true;
  Build();
  VarCntrl::Coins = 1e6f;
  Click(1);
  // Fennel goes from 148 to 173, passes Apple's 150 and takes slot 0. The coin rate follows
  // without a separate call to setAddCoins.
  upgrade->OnClick();
  EXPECT_EQ(Pets::petName[0], "Fennel");
  EXPECT_TRUE(Pets::oSelected[0]);
  EXPECT_TRUE(Pets::oEqupied[0]);
  EXPECT_EQ(VarCntrl::AddsCoins, 173);
  Frames(1);
  // The price was 148 x 10 = 1480 and is now 1480 x 1.1 = 1628, shown with a thousands separator.
  EXPECT_EQ(Label("TxUpgradePrice").text, "1,628");
  EXPECT_EQ(Label("TextLvLs").text, "LVL 1/10");
}

TEST_F(UpgradeTest, LargePriceShowsInMillions) {
  AddPets("Sun", "Mythic", 150000, 1);
  Build();
  Click(0);
  Frames(1);
  // The price is 150000 x 10 = 1500000, which is shortened to millions with two decimals.
  EXPECT_EQ(Label("TxUpgradePrice").text, "1.50M");
}

}  // namespace
}  // namespace hatchery
