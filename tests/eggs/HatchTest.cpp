/*
 * Drives hatches step by step, from the click on the buy button through the shaking eggs and the
 * reveal to the step that resets the panel and may buy again. A normal hatch takes 261 steps: the
 * pet arrives in step 190, stays on show up to step 260, and step 261 ends it. The cases prepare
 * coins, charges and switches in static state, run an exact number of steps, and then compare that
 * state with the scene objects. Step counts on either side of 190 and 261 are what pin the timing.
 */
#include "EggPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"

namespace hatchery::test {
namespace {

// Place and Picture take the egg's number in the scene, 1 to 3, while the pet slots in Pets count
// from 0.
class HatchTest : public EggPanelTest {
 protected:
  Transform& Place(int i) const { return Object("Egg" + std::to_string(i)).transform; }
  const Sprite& Picture(int i) const {
    return Object("Egg" + std::to_string(i)).GetComponent<SpriteRenderer>()->sprite;
  }
  bool Shown(const char* name) const { return Object(name).activeSelf(); }
};

TEST_F(HatchTest, ShakesRevealsAtStep190AndEndsAfter260) {
  Build();
  SeedForRoll(12);  // Common
  shop->OnClick();
  struct Mark {
    int step;
    float rotation;
  };
  int done = 0;
  // Neighbouring steps such as 1 and 2, 29 and 30, or 34 and 35 show a change of rotation that
  // comes a step early or late. 189 is the last step before the reveal, so pets and popup must
  // still be absent there.
  for (const Mark& m : {Mark{1, 20}, Mark{2, 40}, Mark{29, 40}, Mark{30, 20}, Mark{34, -60}, Mark{35, -60},
                        Mark{110, -10}, Mark{189, 45}}) {
    // Marks hold absolute steps, so only the distance from the last one is run: going from 2 to 29
    // takes 27 steps. The rows must stay in ascending order.
    Steps(m.step - done);
    done = m.step;
    SCOPED_TRACE(m.step);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Place(i).rotationZ, m.rotation);
    EXPECT_EQ(Pets::PetsNumber, 0);
    EXPECT_FALSE(Shown("EXPup"));
  }
  Steps(1);  // 190
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Place(i).rotationZ, 0);
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(Pets::petName[0], "BubbleGrass");
  EXPECT_EQ(VarCntrl::EXP, 1);
  EXPECT_TRUE(Shown("EXPup"));
  EXPECT_FALSE(Shown("EXPup2"));
  EXPECT_EQ(TextOf("TxEXPup").text, "<sprite=0>1 EXP");
  EXPECT_EQ(TextOf("TxEXPup2").text, "<sprite=0>1 EXP");  // written for a Common pet, not shown
  EXPECT_EQ(TextOf("TxEXPup3").text, "<sprite=0>1 EXP");
  EXPECT_EQ(Picture(1).name, "BubbleGrass");
  EXPECT_EQ(Place(1).localScale, (Vector3{1, 1, 0}));
  Steps(70);  // 260
  EXPECT_TRUE(shop->counter);
  EXPECT_EQ(Picture(1).name, "BubbleGrass");
  // At step 260 the hatch still counts as running and shows the pet. The step counter, the egg
  // picture and the arrows all come back together in this one.
  Steps(1);  // 261
  EXPECT_FALSE(shop->counter);
  EXPECT_EQ(shop->a, 0);
  EXPECT_EQ(Picture(1).name, "PlantsEgg");
  EXPECT_TRUE(Shown("RightButton"));
  EXPECT_FALSE(Shown("LeftButton"));  // egg 0
  EXPECT_TRUE(Shown("BoostsICON"));
  EXPECT_EQ(Pets::PetsNumber, 1);
}

TEST_F(HatchTest, ARareRollDoesNotWriteTheSpareLabels) {
  Build();
  // Code 5 is the lowest of the codes 5 to 10 that give rarity 1. The second label stays empty
  // here, whereas a Common pet fills it too.
  SeedForRoll(5);
  shop->OnClick();
  Steps(190);
  EXPECT_EQ(Pets::petName[0], "Tree");
  EXPECT_EQ(TextOf("TxEXPup").text, "<sprite=0>2 EXP");
  EXPECT_EQ(TextOf("TxEXPup2").text, "");
}

// The switch drops at the reveal, but the charge is taken in the end step, which also arms the
// switch again: 10 charges are left after 70 further steps and 9 after the 71st.
TEST_F(HatchTest, FastOpenRevealsInTheFirstStepAndRearms) {
  Build();
  boosts->OnClickFastopenEggs();
  EXPECT_TRUE(sEggsBuyButt::BboostFastopen);
  // Exactly two eggs at 6000, one for each click below.
  VarCntrl::Coins = 12000;
  shop->OnClick();
  Steps(1);
  EXPECT_EQ(shop->a, 190);
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_FALSE(sEggsBuyButt::BboostFastopen);
  Steps(70);
  EXPECT_TRUE(shop->counter);
  EXPECT_EQ(VarCntrl::AvailableFastOpenBoost, 10);
  Steps(1);  // 71 steps after the reveal
  EXPECT_FALSE(shop->counter);
  EXPECT_EQ(VarCntrl::AvailableFastOpenBoost, 9);
  EXPECT_TRUE(sEggsBuyButt::BboostFastopen);
  shop->OnClick();  // armed again: the next one is fast too
  Steps(1);
  EXPECT_EQ(Pets::PetsNumber, 2);
}

// Three charges make three purchases: the click leaves 2, the end of the first hatch buys again
// and leaves 1, and the end of the second leaves 0. The third hatch still runs to its end, but
// nothing follows it.
TEST_F(HatchTest, AutoOpenBuysWhileChargesLast) {
  VarCntrl::AvailableAutoOpenBoost = 3;
  VarCntrl::Coins = 100000;
  Build();
  boosts->OnClickAutoopenEggs();
  shop->OnClick();
  EXPECT_EQ(BuyText(), "Stop");
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, 2);
  Steps(261);
  EXPECT_TRUE(shop->counter);  // the next one was bought in the end step
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, 1);
  EXPECT_FALSE(Shown("RightButton"));
  Steps(261);
  EXPECT_EQ(Pets::PetsNumber, 2);
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, 0);
  EXPECT_EQ(BuyText(), "Buy");  // the empty count switches auto open off
  Steps(261);
  EXPECT_EQ(Pets::PetsNumber, 3);
  EXPECT_FALSE(shop->counter);
  EXPECT_EQ(VarCntrl::Coins, 100000 - 3 * 6000);
  EXPECT_TRUE(Shown("RightButton"));
  // Another full hatch length passes to show that no fourth egg was bought.
  Steps(261);
  EXPECT_EQ(Pets::PetsNumber, 3);
}

// The three-egg count runs out during the hatch and its toggle switches off: the purchase that auto open
// chains at the end is one egg at the price of one.
TEST_F(HatchTest, AutoOpenAfterTheLastThreeEggChargeBuysOneEgg) {
  VarCntrl::Available3EggsOpenBoost = 1;
  VarCntrl::AvailableAutoOpenBoost = 2;
  VarCntrl::Coins = 1000000;
  Build();
  boosts->OnClick3EggOpen();
  boosts->OnClickAutoopenEggs();
  // The idle layout must run once after the toggle, or the click would not yet buy three eggs.
  Steps(1);
  shop->OnClick();
  Steps(261);
  ASSERT_TRUE(shop->counter);
  EXPECT_EQ(Pets::PetsNumber, 3);
  EXPECT_EQ(sEggsBuyButt::EggsToOpen, 1);
  // Three eggs cost 18000 and the chained single egg 6000. The slider counts the same way, 3 + 1 =
  // 4.
  EXPECT_EQ(VarCntrl::Coins, 1000000 - 3 * 6000 - 6000);
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 4);
  Steps(261);
  EXPECT_EQ(Pets::PetsNumber, 4);
}

// A click on Stop clears boostAutoopen but leaves EQPAutoOpen set, and so the next purchase by
// hand can start the loop again.
TEST_F(HatchTest, StopLetsTheRunningHatchFinish) {
  VarCntrl::Coins = 100000;
  Build();
  boosts->OnClickAutoopenEggs();
  shop->OnClick();
  Steps(100);
  shop->OnClick();
  EXPECT_EQ(BuyText(), "Buy");
  EXPECT_FALSE(sEggsBuyButt::boostAutoopen);
  EXPECT_TRUE(Boosts::EQPAutoOpen);  // still chosen
  // 100 steps ran before the stop, so 161 more complete the 261.
  Steps(161);
  EXPECT_FALSE(shop->counter);
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, 14);
  EXPECT_TRUE(Shown("RightButton"));
  shop->OnClick();  // by hand: the loop starts again
  EXPECT_EQ(BuyText(), "Stop");
}

TEST_F(HatchTest, ARefusedAutomaticPurchaseKeepsTheLoopOn) {
  // The first egg leaves 4000, less than the 6000 the chained purchase needs. The label goes back
  // to Buy although the loop's switch stays on.
  VarCntrl::Coins = 10000;  // one egg only
  Build();
  boosts->OnClickAutoopenEggs();
  shop->OnClick();
  Steps(261);
  EXPECT_FALSE(shop->counter);
  EXPECT_TRUE(Shown("PanelNoEngouchCoins"));
  EXPECT_EQ(BuyText(), "Buy");
  EXPECT_TRUE(sEggsBuyButt::boostAutoopen);
  EXPECT_TRUE(Shown("RightButton"));  // brought back by the refusal's egg switch
}

TEST_F(HatchTest, ThreeEggsWithARolledLegendaryAddThreePets) {
  VarCntrl::Coins = 18000;
  Build();
  boosts->OnClick3EggOpen();
  Steps(1);
  // A rolled Legendary has code 1 and applies to all three eggs, unlike the card code 21, which
  // adds one pet. Three times 8 EXP gives the 24 below.
  SeedForRoll(1);
  shop->OnClick();
  Steps(190);
  EXPECT_EQ(Pets::PetsNumber, 3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Pets::petName[static_cast<std::size_t>(slot)], "Flower");
  EXPECT_EQ(VarCntrl::EXP, 24);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Picture(i).name, "Flower");
    EXPECT_EQ(Place(i).localScale, (Vector3{0.5f, 0.5f, 0}));
  }
  for (const char* popup : {"EXPup", "EXPup2", "EXPup3"}) EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(TextOf("TxEXPup3").text, "<sprite=0>8 EXP");
  EXPECT_EQ(VarCntrl::Available3EggsOpenBoost, 4);
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 3);
}

TEST_F(HatchTest, IdleLayoutOfOneAndThreeEggs) {
  Build();
  EXPECT_EQ(sEggsBuyButt::EggsToOpen, 1);
  const Vector3 single[] = {{0, 7, 0}, {-20, 10, 0}, {20, 10, 0}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Place(i).localPosition, single[i - 1]);
    EXPECT_EQ(Place(i).localScale, (Vector3{1, 1, 0}));
  }
  boosts->OnClick3EggOpen();
  // Both EggsToOpen and the positions come from the idle layout, which needs a step to pick up the
  // toggle.
  Steps(1);
  EXPECT_EQ(sEggsBuyButt::EggsToOpen, 3);
  const Vector3 three[] = {{0, 7, 0}, {5, 4, 0}, {-5, 4, 0}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Place(i).localPosition, three[i - 1]);
    EXPECT_EQ(Place(i).localScale, (Vector3{0.5f, 0.5f, 0}));
  }
}

// Starting from 98 pets the hatch ends at 99 and the label stays at Stop. Starting from 99 it ends
// at 100, the storage limit, and the label returns to Buy.
TEST_F(HatchTest, FillingTheLastSlotSetsTheLabelBackToBuy) {
  for (int pets : {98, 99}) {
    SCOPED_TRACE(pets);
    ResetProcessState();
    for (int i = 0; i < pets; ++i) PetsAdder::AddPet("BubbleGrass", "Common", 10);
    Build(false);
    sEggsBuyButt::boostAutoopen = true;
    VarCntrl::AvailableAutoOpenBoost = 1;  // spent by this purchase, so no next one
    shop->OnClick();
    EXPECT_EQ(BuyText(), "Stop");
    Steps(261);
    EXPECT_EQ(BuyText(), pets == 99 ? "Buy" : "Stop");
  }
}

TEST_F(HatchTest, CollectionPicturesTurnFromSilhouetteToColour) {
  Build();
  for (int m = 0; m < 5; ++m) EXPECT_EQ(ImageOf("PetStat" + std::to_string(m)).color, Color::Black());
  // Place 5 is told apart by its picture as well: SunFlowerYellow until its pet is taken,
  // SunFlower afterwards.
  EXPECT_EQ(ImageOf("PetStat5").sprite.name, "SunFlowerYellow");
  SeedForRoll(15);
  shop->OnClick();
  Steps(189);
  EXPECT_EQ(ImageOf("PetStat0").color, Color::Black());
  Steps(1);  // the reveal comes before the step's collection pictures
  EXPECT_EQ(ImageOf("PetStat0").color, Color::White());
  EXPECT_EQ(ImageOf("PetStat1").color, Color::Black());

  // Setting the flag by hand separates the two updates: the colour follows in the next step, the
  // picture waits for SwitchBetweenEggs.
  VarCntrl::PetsTaken0[5] = 1;
  Steps(1);
  EXPECT_EQ(ImageOf("PetStat5").color, Color::White());
  EXPECT_EQ(ImageOf("PetStat5").sprite.name, "SunFlowerYellow");  // until the next egg switch
  shop->SwitchBetweenEggs();
  EXPECT_EQ(ImageOf("PetStat5").sprite.name, "SunFlower");
}

}  // namespace
}  // namespace hatchery::test
