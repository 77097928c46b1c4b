/*
 * Covers the reward bar that each egg fills as it is bought. Purchases raise the egg's EGGsSlider
 * count, and when it reaches 25 SliderEggs takes 25 off, gives a card and moves the queue of three
 * coming pets on. Queue entries 0 and 1 stand for a Legendary pet and 2 for a Mythic one. The card
 * follows the picture in the first place, so the queue and its pictures have to be up to date
 * before a reward.
 */
#include "EggPanelFixture.h"
#include "core/VarCntrl.h"

namespace hatchery::test {
namespace {

class SliderTest : public EggPanelTest {
 protected:
  std::string Place(int i) const { return ImageOf("NextPet" + std::to_string(i)).sprite.name; }
  // The step between toggle and click lets the idle layout set three eggs per purchase. A failed
  // ASSERT here leaves only this helper, and the calling test goes on.
  void ThreeEggPurchase() {
    boosts->OnClick3EggOpen();
    Steps(1);
    VarCntrl::Coins = 18000;
    shop->OnClick();
    ASSERT_TRUE(shop->counter);
  }
};

TEST_F(SliderTest, BarLabelAndQueueAfterStart) {
  VarCntrl::EGGsSlider[0] = 7;
  Build();
  EXPECT_EQ(shop->EGGsSlider->value(), 7);
  EXPECT_EQ(TextOf("TxEGGsSlider").text, "7/25");
  EXPECT_EQ(Place(0), "Flower");
  EXPECT_EQ(Place(1), "Flower");
  EXPECT_EQ(Place(2), "LakeFlower");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ImageOf("NextPet" + std::to_string(i)).color, Color::Black());
}

TEST_F(SliderTest, ThreeEggsFrom24GiveACardThenTwo) {
  VarCntrl::EGGsSlider[0] = 24;
  Build();
  ThreeEggPurchase();
  // 24 + 3 = 27, and the 2 above 25 carry over to the next card.
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 2);
  EXPECT_EQ(TextOf("TxEGGsSlider").text, "2/25");
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 1);
  EXPECT_EQ(VarCntrl::AvailableMythicCard[0], 0);
  EXPECT_EQ(VarCntrl::NextCard0, (std::array<int, 3>{1, 2, 0}));
}

TEST_F(SliderTest, ThreeEggsFrom23GiveACardAtTwentySix) {
  VarCntrl::EGGsSlider[0] = 23;
  Build();
  ThreeEggPurchase();
  // 23 + 3 = 26 leaves 1, so passing 25 is enough and it need not be hit exactly.
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 1);
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 1);
  EXPECT_EQ(VarCntrl::NextCard0, (std::array<int, 3>{1, 2, 0}));
}

TEST_F(SliderTest, QueueRotatesLegendaryLegendaryMythic) {
  Build();
  const int legendary[] = {1, 2, 2, 3};
  const int mythic[] = {0, 0, 1, 1};
  // Each reward raises every entry by one and turns 2 back into 0. From the start queue 0, 1, 2
  // the first entries are therefore 0, 1, 2 and 0, which gives Legendary twice, Mythic once, then
  // Legendary.
  const std::array<int, 3> queues[] = {{1, 2, 0}, {2, 0, 1}, {0, 1, 2}, {1, 2, 0}};
  const char* firstPlace[] = {"Flower", "LakeFlower", "Flower", "Flower"};
  for (int reward = 0; reward < 4; ++reward) {
    SCOPED_TRACE(reward);
    VarCntrl::EGGsSlider[0] = 25;
    shop->SliderEggs();
    EXPECT_EQ(VarCntrl::EGGsSlider[0], 0);
    EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], legendary[reward]);
    EXPECT_EQ(VarCntrl::AvailableMythicCard[0], mythic[reward]);
    EXPECT_EQ(VarCntrl::NextCard0, queues[reward]);
    EXPECT_EQ(Place(0), firstPlace[reward]);
  }
}

TEST_F(SliderTest, CardGoesToTheEggBeingBought) {
  Build();
  // Egg 0 stays on show, so the count and the card belong to egg 0, while the queue that moves on
  // is that of egg 3.
  shop->EggSelected = 3;  // another egg's queue is bound
  VarCntrl::NextCard3 = {2, 0, 1};
  VarCntrl::EGGsSlider[0] = 25;
  shop->SliderEggs();
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 1);  // the first place still showed a Legendary pet
  EXPECT_EQ(VarCntrl::AvailableMythicCard[3], 0);
  EXPECT_EQ(VarCntrl::NextCard3, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(VarCntrl::NextCard0, (std::array<int, 3>{0, 1, 2}));
}

TEST_F(SliderTest, AQueueEntryAboveTwoShowsNothingAndBecomesZero) {
  VarCntrl::NextCard0 = {5, 0, 1};
  Build();
  // A marker picture: entry 5 matches no pet, so the refresh must leave the first place as it is.
  ImageOf("NextPet0").sprite = Sprite{"Blank"};
  shop->SliderEggs();
  EXPECT_EQ(Place(0), "Blank");
  EXPECT_EQ(Place(1), "Flower");
  VarCntrl::EGGsSlider[0] = 25;
  shop->SliderEggs();
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0] + VarCntrl::AvailableMythicCard[0],
            0);  // a picture of no card
  // 5 becomes 0, while 0 and 1 go up by one as usual.
  EXPECT_EQ(VarCntrl::NextCard0, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 0);
}

TEST_F(SliderTest, FirstPlaceTurnsWhiteOnceTheLegendaryIsHatched) {
  VarCntrl::AvailableLegendaryCard[0] = 1;
  Build();
  boosts->OnClickLegendaryCard();
  shop->OnClick();
  EXPECT_EQ(ImageOf("NextPet0").color, Color::Black());
  Steps(261);  // the end of the hatch refreshes the queue
  EXPECT_EQ(ImageOf("NextPet0").color, Color::White());
  // Entries 0 and 1 show the same Legendary pet, so one hatch colours both places; the Mythic one
  // stays black.
  EXPECT_EQ(ImageOf("NextPet1").color, Color::White());
  EXPECT_EQ(ImageOf("NextPet2").color, Color::Black());
}

TEST_F(SliderTest, AMissingPlaceDoesNotHideTheOthers) {
  Build();
  Object("NextPet1").SetActive(false);
  // With the picture emptied, LakeFlower can only come from a refresh that got past the inactive
  // second place.
  ImageOf("NextPet2").sprite = Sprite{};
  shop->SliderEggs();
  EXPECT_EQ(Place(2), "LakeFlower");
}

// Pins the order inside a refresh: count and label are written before the first place is looked
// up, so the exception leaves 0/25 with cards and queue unchanged.
TEST_F(SliderTest, AMissingFirstPlaceAtARewardEndsTheRefreshAfterTheCounterDrops) {
  Build();
  Object("NextPet0").SetActive(false);
  VarCntrl::EGGsSlider[0] = 25;
  EXPECT_THROW(shop->SliderEggs(), MissingObjectError);
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 0);
  EXPECT_EQ(TextOf("TxEGGsSlider").text, "0/25");
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 0);
  EXPECT_EQ(VarCntrl::NextCard0, (std::array<int, 3>{0, 1, 2}));
}

TEST_F(SliderTest, AShortBarNeverGivesACard) {
  Build();
  // The bar's own range matters, not just the count: with a maximum of 20, a count of 25 gives no
  // card and is not lowered.
  shop->EGGsSlider->maxValue = 20;
  VarCntrl::EGGsSlider[0] = 25;
  shop->SliderEggs();
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 25);
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 0);
}

TEST_F(SliderTest, FirstRefreshThreeSecondsAfterStart) {
  Build();
  // Set after Build, so the drop to 0 must come from the delayed refresh, between 2.9 and 3.1
  // seconds.
  VarCntrl::EGGsSlider[0] = 25;
  RunFor(2.9f);
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 25);
  RunFor(0.2f);
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 0);
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 1);
}

TEST_F(SliderTest, EachEggKeepsItsOwnCounterAndQueue) {
  VarCntrl::EGGsSlider = {3, 9};
  VarCntrl::NextCard1 = {2, 0, 1};
  Build();
  shop->RightButt();
  EXPECT_EQ(TextOf("TxEGGsSlider").text, "9/25");
  // The same entries mean other pets here: for egg 1, entry 2 is Watermelon and entry 0 is
  // Mamoncillos.
  EXPECT_EQ(Place(0), "Watermelon");
  EXPECT_EQ(Place(1), "Mamoncillos");
  shop->LeftButt();
  EXPECT_EQ(TextOf("TxEGGsSlider").text, "3/25");
  EXPECT_EQ(Place(0), "Flower");
}

}  // namespace
}  // namespace hatchery::test
