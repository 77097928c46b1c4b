/*
 * Covers equipping pets, buying further equip slots, filling the playing places and the walking of
 * a pet in the world. The panel tests work on shared static state: a click selects a slot,
 * equip->OnClick switches that pet, and the equipped count and coin rate change with it, while the
 * slot offer's price and texts follow when frames run. The walking tests use a small scene of
 * their own and need no panel.
 */
#include <gtest/gtest.h>

#include "PetsPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/PetsMovment.h"
#include "pets/SlotNames.h"

namespace hatchery {
namespace {

using EquipTest = test::PetsPanelTest;

TEST_F(EquipTest, EquipWithinTheLimitThenTheLimitOpensThePanelAndUnequipAlwaysWorks) {
  // Sorted by falling rate, the pets lie as 70, 40 and 10 in slots 0 to 2, so equipping slots 2
  // and 1 adds 10 + 40 = 50.
  for (int rate : {10, 40, 70}) AddPets("Tree", "Rare", rate, 1);
  Build();
  Click(2);
  equip->OnClick();
  EXPECT_TRUE(Pets::oEqupied[2]);
  EXPECT_EQ(Label("TextEquip").text, "UnEquip");
  EXPECT_EQ(Picture("EquipButt").color, (Color{1, 0, 1, 1}));
  EXPECT_EQ(VarCntrl::AddsCoins, 10);
  Click(1);
  equip->OnClick();
  EXPECT_EQ(VarCntrl::AddsCoins, 50);
  EXPECT_EQ(Pets::AlloEqupied, 2);
  Frames(1);
  EXPECT_EQ(Label("TxEquipedPets").text, "2/2");

  Click(0);
  // Both places are taken, so this click equips nothing and opens the offer for a further place,
  // with rate and count as before.
  equip->OnClick();
  EXPECT_FALSE(Pets::oEqupied[0]);
  EXPECT_EQ(Pets::AlloEqupied, 2);
  EXPECT_TRUE(Object("AddEquipedPanel").activeSelf());
  EXPECT_TRUE(TAddEquipedPanel::AddEquipedPanelsetActive);
  EXPECT_EQ(VarCntrl::AddsCoins, 50);

  Click(1);
  equip->OnClick();
  EXPECT_FALSE(Pets::oEqupied[1]);
  EXPECT_EQ(Pets::AlloEqupied, 1);
  EXPECT_EQ(Label("TextEquip").text, "Equip");
  EXPECT_EQ(Picture("EquipButt").color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(VarCntrl::AddsCoins, 10);
}

TEST_F(EquipTest, EquipSlotPriceTable) {
  struct Row {
    int multiplier;
    // 64 bits are needed: 29 slots at 512 cost 2539008000, above the signed 32-bit limit of
    // 2147483647.
    std::int64_t atTwo, atTwentyNine;
  };
  // The price is the current number of slots times a unit that depends on the multiplier: 1000 at
  // 1, 24000 at 8 and 87552000 at 512, so 5 slots at 8 cost 120000. The unit does not grow in
  // proportion, so a row cannot be had by scaling the first one.
  const Row rows[] = {{1, 2000, 29000},           {2, 4000, 58000},
                      {4, 16000, 232000},         {8, 48000, 696000},
                      {16, 192000, 2784000},      {32, 704000, 10208000},
                      {64, 2816000, 40832000},    {128, 11008000, 159616000},
                      {256, 44032000, 638464000}, {512, 175104000, 2539008000}};
  for (const Row& r : rows) {
    EXPECT_EQ(TAddEquipedPanel::Price(2, r.multiplier), r.atTwo) << r.multiplier;
    EXPECT_EQ(TAddEquipedPanel::Price(29, r.multiplier), r.atTwentyNine) << r.multiplier;
  }
  EXPECT_EQ(TAddEquipedPanel::Price(5, 8), 120000);
  EXPECT_EQ(TAddEquipedPanel::Price(25, 512), 2188800000);  // past 32 bits
  // A result too large for 64 bits ends at the largest value and does not wrap.
  EXPECT_EQ(TAddEquipedPanel::Price(30, 1 << 30), std::numeric_limits<std::int64_t>::max());
}

TEST_F(EquipTest, BuyingAnEquipSlotNeedsMoreCoinsThanThePriceAndStopsAtThirty) {
  Build();
  OpenEquipSlotOffer();
  Frames(1);  // the first frame prices the offer
  EXPECT_EQ(TAddEquipedPanel::oEqupiedUPprice, 2000);
  // Having exactly the price is not enough: 2000 buys nothing, while 2001 buys the slot and leaves
  // 1.
  VarCntrl::Coins = 2000;
  equipPanel->OnClick();
  EXPECT_EQ(Pets::MaxoEqupied, 2);
  EXPECT_EQ(VarCntrl::Coins, 2000);
  VarCntrl::Coins = 2001;
  equipPanel->OnClick();
  EXPECT_EQ(Pets::MaxoEqupied, 3);
  EXPECT_EQ(VarCntrl::Coins, 1);
  Frames(1);
  EXPECT_EQ(Label("TxFrom0/1to0/2").text, "from  0/3  to  0/4");
  EXPECT_EQ(Label("BuyEquipedpriceText").text, "2000");  // the offer lags one frame
  // The second frame after the purchase shows the new price, 3 slots times 1000.
  Frames(1);
  EXPECT_EQ(Label("BuyEquipedpriceText").text, "3000");

  Pets::MaxoEqupied = 29;
  VarCntrl::Coins = 1e9f;
  Frames(1);
  equipPanel->OnClick();
  EXPECT_EQ(Pets::MaxoEqupied, 30);
  Frames(1);
  EXPECT_EQ(Label("TxFrom0/1to0/2").text, "Well Done! 0/30");
  EXPECT_EQ(Label("BuyEquipedpriceText").text, "MAX");
  const float coins = VarCntrl::Coins;
  equipPanel->OnClick();
  EXPECT_EQ(Pets::MaxoEqupied, 30);
  EXPECT_EQ(VarCntrl::Coins, coins);
}

TEST_F(EquipTest, PanelTextsOnlyWhileOpenButTheStoredCountAlways) {
  AddPets("Tree", "Rare", 10, 12);
  Build();
  Label("TxFrom0/1to0/2").text = "untouched";
  Frames(1);
  EXPECT_EQ(Label("TxFrom0/1to0/2").text, "untouched");
  EXPECT_EQ(Label("TxAllPets").text, "12/100");
  OpenEquipSlotOffer();
  Frames(1);
  EXPECT_EQ(Label("TxFrom0/1to0/2").text, "from  0/2  to  0/3");
  equipPanel->setFalseAddEquipedPanelsetActive();
  EXPECT_FALSE(TAddEquipedPanel::AddEquipedPanelsetActive);
}

TEST_F(EquipTest, WideMultiplierPriceIsPaidInFull) {
  Build();
  VarCntrl::Rebirths = 512;
  Pets::MaxoEqupied = 25;
  // The price is worked out before the offer is opened. Rebirths serves as the multiplier, so 25
  // slots at 512 cost 2188800000.
  Frames(1);
  EXPECT_EQ(TAddEquipedPanel::oEqupiedUPprice, 2188800000);
  VarCntrl::Coins = 3e9f;
  equipPanel->OnClick();
  // Both amounts and their difference are exact in a float, being multiples of 256, so equality
  // can be tested.
  EXPECT_EQ(VarCntrl::Coins, 3e9f - 2188800000.0f);
  Frames(1);
  OpenEquipSlotOffer();
  Frames(1);
  EXPECT_EQ(Label("BuyEquipedpriceText").text, "2276352000");
}

TEST_F(EquipTest, PlayingPlacesTakeTheFirstThirtyEquippedPetsInSlotOrder) {
  AddPets("Tree", "Rare", 100, 32);
  AddPets("Apple", "Common", 200, 1);
  Build();
  RunFor(0.1f);  // the grid is drawn
  // Thirty-one pets are equipped for thirty places. The Apple, added last but with the higher
  // rate, lies in slot 0 and takes place 0; the pet in slot 30 gets none.
  for (int j = 0; j < 31; ++j) Pets::oEqupied[static_cast<std::size_t>(j)] = true;
  pets->setPetsPlayingIMGS();
  EXPECT_EQ(Picture("PetPlaying0").sprite.name, "Apple");
  for (int k = 1; k < 30; ++k)
    EXPECT_EQ(Picture(std::string(SlotNames::PetPlaying(k))).sprite.name, "Tree") << k;
  for (int k = 0; k < 30; ++k) EXPECT_TRUE(Pets::oPetsPlaying[static_cast<std::size_t>(k)]);
  EXPECT_FALSE(Pets::oPetsPlaying[30]);

  for (auto& e : Pets::oEqupied) e = false;
  Pets::oEqupied[99] = true;  // the last slot is never examined
  Object("PetPlaying3").SetActive(false);
  // The hidden place is not found, so the clearing breaks off and its name is logged; the next
  // call, with the place back, finishes the work.
  Engine::Guard("rebuild", [&] { pets->setPetsPlayingIMGS(); });
  EXPECT_TRUE(LogContains("PetPlaying3"));  // a missing place ends the clearing step
  Object("PetPlaying3").SetActive(true);
  pets->setPetsPlayingIMGS();
  for (int k = 0; k < 30; ++k) {
    EXPECT_EQ(Picture(std::string(SlotNames::PetPlaying(k))).sprite.name, "Unknow");
    EXPECT_FALSE(Pets::oPetsPlaying[static_cast<std::size_t>(k)]);
  }
}

TEST_F(EquipTest, AMissingPlayingPlaceIsSkippedWhileFillingAndStaysTaken) {
  AddPets("Tree", "Rare", 100, 2);
  Build();
  RunFor(0.1f);
  Pets::oEqupied[0] = Pets::oEqupied[1] = true;
  pets->setPetsPlayingIMGS();
  // Place 0 stays taken with an empty picture: the pet of slot 1 keeps place 1 and does not move
  // forward.
  Object("Slot0").SetActive(false);  // hides the picture of slot 0
  pets->setPetsPlayingIMGS();
  EXPECT_FALSE(LogContains("Pets0"));
  EXPECT_TRUE(Pets::oPetsPlaying[0]);
  EXPECT_EQ(Picture("PetPlaying0").sprite.name, "Unknow");
  EXPECT_EQ(Picture("PetPlaying1").sprite.name, "Tree");
}

TEST_F(EquipTest, EquipButtonHidesItselfAndTheShinyButtonLater) {
  AddPets("Tree", "Rare", 10, 1);
  Build();
  Click(0);  // a selection shows the pet's buttons
  equip->falsee();
  EXPECT_FALSE(Object("EquipButt").activeSelf());
  EXPECT_FALSE(Object("BGUpgradeButt").activeSelf());
  EXPECT_TRUE(Object("MakeShinyButt").activeSelf());
  RunFor(0.25f);
  EXPECT_FALSE(Object("MakeShinyButt").activeSelf());
}

class WanderTest : public test::EngineTest {
 protected:
  // The walker belongs to the loaded scene, so after a second call use the newly returned pointer.
  // It starts at z 5 to show that walking brings z to 0.
  PetsMovment* Walker(std::vector<Vector3> spots, float speed, float wait) {
    PetsMovment* walker = nullptr;
    LoadScene("World", [&](Scene& s) {
      GameObject& pet = s.CreateObject("PetPlaying0");
      pet.transform.localPosition = {0, 0, 5};
      walker = &pet.AddComponent<PetsMovment>();
      walker->speed = speed;
      walker->startWaitTime = wait;
      for (std::size_t i = 0; i < spots.size(); ++i) {
        GameObject& spot = s.CreateObject("spot" + std::to_string(i));
        spot.transform.localPosition = spots[i];
        walker->moveSpot.push_back(&spot);
      }
    });
    return walker;
  }
};

TEST_F(WanderTest, WalksToItsOnlySpotAtItsSpeedAndWaitsThere) {
  PetsMovment* walker = Walker({{3, 4, 9}}, 1.0f, 0.5f);
  // The spot is 5 away in the plane, so one step of 0.02 at speed 1 moves 0.02 * 3/5 = 0.012 in x
  // and 0.02 * 4/5 = 0.016 in y; the spot's z of 9 plays no part.
  Engine::Get().Frame(0.02f);  // start, then one fixed step
  const Vector3 p = walker->transform().localPosition;
  EXPECT_NEAR(p.x, 0.012f, 1e-6f);
  EXPECT_NEAR(p.y, 0.016f, 1e-6f);
  EXPECT_EQ(p.z, 0);
  EXPECT_EQ(walker->waitTime, 0.5f);
  RunFor(5.0f);
  EXPECT_EQ(walker->transform().localPosition, (Vector3{3, 4, 0}));
  EXPECT_EQ(walker->randomSpot, 0);
  EXPECT_LE(walker->waitTime, 0.5f);
}

TEST_F(WanderTest, WaitCountsDownOnlyAtTheSpotThenANewSpotIsDrawn) {
  // Both spots share one position, so whichever is drawn, the pet remains close enough for the
  // wait to run.
  PetsMovment* walker = Walker({{0.1f, 0, 0}, {0.1f, 0, 0}}, 1.0f, 0.1f);
  Engine::Get().clock().SetFixedStep(0.02f);
  Engine::Get().Frame(0.02f);
  EXPECT_NEAR(walker->waitTime, 0.08f, 1e-6f);  // already within 0.2 of the spot
  // The wait can run out and start again here, so only its range is checked.
  RunFor(0.2f);
  EXPECT_GE(walker->waitTime, 0.0f);
  EXPECT_LE(walker->waitTime, 0.1f);

  // No wait at all: a wait of exactly 0 is over, so a new spot comes at once and the wait stays 0.
  walker = Walker({{0.1f, 0, 0}}, 1.0f, 0.0f);
  Engine::Get().Frame(0.02f);
  EXPECT_EQ(walker->waitTime, 0.0f);
}

}  // namespace
}  // namespace hatchery
