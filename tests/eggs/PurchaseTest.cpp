/*
 * Checks what a click on the buy button accepts, refuses, spends and draws. An accepted purchase
 * takes the coins and cards at once, sets counter and leaves the drawn code in cE, while the pets
 * arrive during the steps that follow. The cases therefore look at coins straight after the click
 * and at pets after 261 steps. Those about the draw itself call Buying directly and run no hatch
 * at all.
 */
#include <map>

#include "EggPanelFixture.h"
#include "core/VarCntrl.h"
#include "eggs/HatchEffect.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Random.h"

namespace hatchery::test {
namespace {

class PurchaseTest : public EggPanelTest {
 protected:
  // Adds to whatever is already stored, so an exact count needs a state reset first.
  static void FillInventory(int pets) {
    for (int i = 0; i < pets; ++i) PetsAdder::AddPet("BubbleGrass", "Common", 10);
  }
  bool Shown(const char* name) const { return Object(name).activeSelf(); }
};

TEST_F(PurchaseTest, GateOnCoinsAndFreeStorage) {
  struct Case {
    const char* what;
    int pets;
    bool threeEggs;
    float coins;
    const char* refusalPanel;  // nullptr: the purchase passes
  };
  // The rows sit on both sides of each limit: 6000 coins pass and 5999 do not; 97 + 3 pets just
  // fill the 100 places, while 98 + 3 would need 101.
  const Case cases[] = {
      {"coins equal to the price", 0, false, 6000, nullptr},
      {"one coin short", 0, false, 5999, "PanelNoEngouchCoins"},
      {"three eggs, coins for two", 0, true, 17999, "PanelNoEngouchCoins"},
      {"three eggs with 97 pets", 97, true, 18000, nullptr},
      {"three eggs with 98 pets", 98, true, 18000, "PanelDeleteSomePets3"},
      {"one egg with 99 pets", 99, false, 6000, nullptr},
      {"one egg with 100 pets", 100, false, 6000, "PanelDeleteSomePets3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    FillInventory(c.pets);
    Build();
    if (c.threeEggs) boosts->OnClick3EggOpen();
    Steps(1);  // the idle layout sets the eggs per purchase
    VarCntrl::Coins = c.coins;
    shop->OnClick();
    // Both panels are checked in each row, so a refusal that opens the wrong one, or both, fails.
    // A null refusalPanel expects neither, and it has to be tested before the string is built from
    // it.
    for (const char* panel : {"PanelNoEngouchCoins", "PanelDeleteSomePets3"})
      EXPECT_EQ(Shown(panel), c.refusalPanel && std::string(panel) == c.refusalPanel) << panel;
    if (c.refusalPanel) {
      EXPECT_FALSE(shop->counter);
      EXPECT_EQ(VarCntrl::Coins, c.coins);
      EXPECT_EQ(VarCntrl::EGGsSlider[0], 0);
      EXPECT_TRUE(Shown("BoostsICON"));
      EXPECT_TRUE(Shown("RightButton"));
      EXPECT_EQ(BuyText(), "Buy");
      continue;
    }
    EXPECT_TRUE(shop->counter);
    // The passing rows hold exactly the price, 6000 or 18000, so nothing may remain.
    EXPECT_EQ(VarCntrl::Coins, 0);
    EXPECT_FALSE(Shown("BoostsICON"));
    EXPECT_FALSE(Shown("RightButton"));
    EXPECT_FALSE(Shown("LeftButton"));
    Steps(261);
    EXPECT_FALSE(shop->counter);
    EXPECT_EQ(Pets::PetsNumber, c.pets + (c.threeEggs ? 3 : 1));
    EXPECT_TRUE(Shown("BoostsICON"));
    EXPECT_TRUE(Shown("RightButton"));
  }
}

TEST_F(PurchaseTest, PurchaseWritesTheCounterAndCodeToTheLog) {
  Build();
  SeedForRoll(7);
  shop->OnClick();
  EXPECT_TRUE(LogContains("Counter: True"));
  EXPECT_TRUE(LogContains("Ce:: 7"));
}

// Card codes 21 to 23 lie outside the rolled range of 1 to 19, so no roll can be mistaken for a
// card.
TEST_F(PurchaseTest, CardsFixTheRarityAndAddOnePet) {
  struct Case {
    void (Boosts::*choose)();
    std::array<int, 10>* cards;
    int code;
    const char* species;
    const char* rarity;
  };
  const Case cases[] = {
      {&Boosts::OnClickLegendaryCard, &VarCntrl::AvailableLegendaryCard, 21, "Flower", "Legendary"},
      {&Boosts::OnClickMythicCard, &VarCntrl::AvailableMythicCard, 22, "LakeFlower", "Mythic"},
      {&Boosts::OnClickVIPCard, &VarCntrl::AvailableVIPCard, 23, "SunFlower", "VIP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ResetProcessState();
    (*c.cards)[0] = 2;
    Build();
    (boosts->*c.choose)();
    shop->OnClick();
    EXPECT_EQ(shop->cE, c.code);
    // The card is spent at the click, before the hatch has run a step.
    EXPECT_EQ((*c.cards)[0], 1);
    Steps(261);
    EXPECT_EQ(Pets::PetsNumber, 1);
    EXPECT_EQ(Pets::petName[0], c.species);
    EXPECT_EQ(Pets::petRarity[0], c.rarity);
  }
}

// The three-egg charge is taken, yet a card code reveals a single pet: 8 EXP instead of the 24
// that three would bring.
TEST_F(PurchaseTest, ACardWithThreeEggsStillRevealsOnePet) {
  Build(false);  // switches set by hand, as no toggle would allow both
  sEggsBuyButt::boost3Eggopen = true;
  sEggsBuyButt::boostLegendaryopen = true;
  VarCntrl::AvailableLegendaryCard[0] = 1;
  Steps(1);
  VarCntrl::Coins = 18000;
  shop->OnClick();
  EXPECT_EQ(shop->cE, 21);
  EXPECT_EQ(VarCntrl::Available3EggsOpenBoost, 4);
  Steps(261);
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(VarCntrl::EXP, 8);
}

TEST_F(PurchaseTest, RollSplitsNineSixThreeOneOverNineteen) {
  Build(false);
  // At this size a float does not change when 6000 is subtracted, so the coins last for all the
  // purchases.
  VarCntrl::Coins = 1e30f;
  Random::InitState(2024);
  std::map<int, int> byRarity;
  const int rolls = 19000;
  for (int i = 0; i < rolls; ++i) {
    // No steps run here, so counter would stay set after the first purchase and block the next.
    shop->counter = false;
    shop->Buying();
    ASSERT_GE(shop->cE, 1);
    ASSERT_LE(shop->cE, 19);
    // The range checks above make the dereference valid: each code from 1 to 19 has a rarity,
    // while 0 and 20 have none.
    byRarity[*RarityOfCode(shop->cE)]++;
  }
  const int expected[] = {9000, 6000, 3000, 1000};
  // Codes 11 to 19, 5 to 10, 2 to 4 and 1 make 9, 6, 3 and 1 parts of 19. The margin of 300 is
  // more than four standard deviations of the largest group, about 69.
  for (int r = 0; r < 4; ++r) EXPECT_NEAR(byRarity[r], expected[r], 300) << r;
  EXPECT_EQ(byRarity.count(4) + byRarity.count(5), 0u);
}

TEST_F(PurchaseTest, TheRollFollowsTheSeed) {
  Build(false);
  VarCntrl::Coins = 1e30f;
  auto rollAll = [&] {
    std::vector<int> codes;
    for (int i = 0; i < 30; ++i) {
      shop->counter = false;
      shop->Buying();
      codes.push_back(shop->cE);
    }
    return codes;
  };
  Random::InitState(99);
  const auto first = rollAll();
  // Seeding again must replay the same thirty codes; a draw from any other source would make the
  // lists differ.
  Random::InitState(99);
  EXPECT_EQ(rollAll(), first);
}

TEST_F(PurchaseTest, ClickDuringAHatchDoesNothing) {
  Build();
  VarCntrl::Coins = 60000;
  shop->OnClick();
  Steps(5);
  shop->OnClick();
  // One egg was paid for, 60000 - 6000, and the click in mid-hatch took nothing.
  EXPECT_EQ(VarCntrl::Coins, 54000);
  EXPECT_FALSE(Shown("PanelNoEngouchCoins"));
  EXPECT_FALSE(Shown("PanelDeleteSomePets3"));
  EXPECT_FALSE(Shown("RightButton"));
}

// Between a purchase and its first fixed step the step is still 0: a second click must not pass as a
// refusal, which would show the storage panel and give back the arrows mid-hatch.
TEST_F(PurchaseTest, SecondClickBeforeTheFirstStepIsIgnored) {
  Build();
  VarCntrl::Coins = 60000;
  shop->OnClick();
  shop->OnClick();
  EXPECT_EQ(VarCntrl::Coins, 54000);
  EXPECT_FALSE(Shown("PanelDeleteSomePets3"));
  EXPECT_FALSE(Shown("RightButton"));
  EXPECT_FALSE(Shown("BoostsICON"));
}

// OnClick decides by the text on the label, so an unknown text leads to neither a purchase nor a
// stop.
TEST_F(PurchaseTest, OtherLabelsThanBuyAndStopDoNothing) {
  Build();
  TextOf("TxBuy").text = "Wait";
  shop->OnClick();
  EXPECT_FALSE(shop->counter);
  EXPECT_EQ(BuyText(), "Wait");
}

// The price object is needed before coins or counter change, so the exception leaves both as they
// were.
TEST_F(PurchaseTest, MissingPriceObjectEndsThePurchaseBeforeAnythingIsSpent) {
  Build();
  shop->ObjTxEggPrice = nullptr;
  EXPECT_THROW(shop->Buying(), MissingObjectError);
  EXPECT_EQ(VarCntrl::Coins, 10000);
  EXPECT_FALSE(shop->counter);
}

}  // namespace
}  // namespace hatchery::test
