/*
 * Moves the egg panel through the ten eggs and checks what a switch leaves behind: the static name
 * and price, the labels, arrows, level panel and pictures. SwitchBetweenEggs works from the static
 * currentEgg, which tests move with the arrow handlers or set directly before asking for a switch.
 * Most tests build without boosts, so that the price label holds what the shop wrote.
 */
#include "EggPanelFixture.h"
#include "core/VarCntrl.h"
#include "data/EggCatalogue.h"

namespace hatchery::test {
namespace {

class EggSwitchTest : public EggPanelTest {
 protected:
  // Presses one arrow at a time, so each egg on the way is switched to as well. The target must be
  // 0 to 9: the arrows stop at the ends, and the loop would never reach anything beyond.
  void GoTo(int egg) {
    while (sEggsBuyButt::currentEgg < egg) shop->RightButt();
    while (sEggsBuyButt::currentEgg > egg) shop->LeftButt();
  }
};

TEST_F(EggSwitchTest, StartShowsTheFirstEgg) {
  Build();
  EXPECT_EQ(sEggsBuyButt::currentEgg, 0);
  EXPECT_EQ(sEggsBuyButt::EggName, "PlantsEgg");
  EXPECT_EQ(sEggsBuyButt::EggPrice, 6000.0f);
  EXPECT_EQ(TextOf("TxEggPrice").text, "6,000");
  EXPECT_EQ(TextOf("TextCurrentEgg").text, "0");
  EXPECT_FALSE(Object("LeftButton").activeSelf());
  EXPECT_TRUE(Object("RightButton").activeSelf());
  EXPECT_FALSE(Object("PanelReqLvL").activeSelf());
  EXPECT_TRUE(shop->IsInvoking("SliderEggs"));
  EXPECT_TRUE(shop->IsInvoking("EverySecondeReal"));
}

TEST_F(EggSwitchTest, ArrowsLevelPanelAndLabelsAtEveryEgg) {
  Build(false);
  for (int egg = 0; egg < EggCatalogue::kEggs; ++egg) {
    SCOPED_TRACE(egg);
    GoTo(egg);
    if (egg == 0) shop->SwitchBetweenEggs();  // the VIP picture was replaced by the first fixed step
    EXPECT_EQ(Object("LeftButton").activeSelf(), egg != 0);
    EXPECT_EQ(Object("RightButton").activeSelf(), egg != 9);
    EXPECT_EQ(Object("PanelReqLvL").activeSelf(), egg != 0);  // a level-1 player
    if (egg != 0) {
      EXPECT_EQ(TextOf("TextReqLVL").text, std::to_string(egg + 1));
    }
    EXPECT_EQ(TextOf("TextCurrentEgg").text, std::to_string(egg));
    EXPECT_EQ(sEggsBuyButt::EggName, EggCatalogue::At(egg).name);
    EXPECT_EQ(shop->EggSelected, egg);
    // Slot 0 holds the egg and slots 1 to 6 its pets by rarity, hence the + 1 in the loop below.
    EXPECT_EQ(shop->EggPetsImages[0], shop->EggPicture(egg));
    for (int r = 0; r < 6; ++r) {
      EXPECT_EQ(shop->EggPetsImages[static_cast<std::size_t>(r) + 1].name, EggCatalogue::Species(egg, r));
      EXPECT_EQ(ImageOf("PetStat" + std::to_string(r)).sprite.name, EggCatalogue::Species(egg, r));
    }
    for (const char* place : {"Egg1", "Egg2", "Egg3"})
      EXPECT_EQ(Object(place).GetComponent<SpriteRenderer>()->sprite, shop->EggPicture(egg));
  }
  EXPECT_EQ(shop->EggPicture(3).name, "SummerEgg");  // the field is BeachEgg
}

TEST_F(EggSwitchTest, ArrowsStopAtBothEnds) {
  Build(false);
  // The marker text shows that a press at the end does nothing at all; a repeated switch to the
  // same egg would overwrite it.
  TextOf("TextCurrentEgg").text = "untouched";
  shop->LeftButt();
  EXPECT_EQ(sEggsBuyButt::currentEgg, 0);
  EXPECT_EQ(TextOf("TextCurrentEgg").text, "untouched");
  GoTo(9);
  TextOf("TextCurrentEgg").text = "untouched";
  shop->RightButt();
  EXPECT_EQ(sEggsBuyButt::currentEgg, 9);
  EXPECT_EQ(TextOf("TextCurrentEgg").text, "untouched");
}

TEST_F(EggSwitchTest, PriceLabels) {
  Build(false);
  struct Case {
    int egg, eggs;
    const char* label;
    float scaled;
  };
  // The scaled price is the total divided by the unit of its band: 3 * 8e15 / 1e15 = 24 for
  // "24.00q". Below a million it stays at the 0 set before the switch. SushiEgg's value is divided
  // in float so that it rounds as the shop's does.
  for (const Case& c :
       {Case{0, 1, "6,000", 0}, Case{0, 3, "18,000", 0}, Case{2, 1, "5.00M", 5.0f},
        Case{4, 1, "3.12B", 3.12e9f / 1e9f}, Case{9, 1, "8.00q", 8.0f}, Case{9, 3, "24.00q", 24.0f}}) {
    SCOPED_TRACE(c.label);
    sEggsBuyButt::BMtEggPrice = 0;
    sEggsBuyButt::EggsToOpen = c.eggs;
    sEggsBuyButt::currentEgg = c.egg;
    shop->SwitchBetweenEggs();
    EXPECT_EQ(TextOf("TxEggPrice").text, c.label);
    EXPECT_EQ(sEggsBuyButt::BMtEggPrice, c.scaled);
  }
}

TEST_F(EggSwitchTest, LevelPanelFollowsThePlayersLevel) {
  // Level 2 is enough for egg 1, which needs 2, but not for egg 2, which needs 3.
  VarCntrl::LvL = 2;
  Build(false);
  shop->RightButt();
  EXPECT_FALSE(Object("PanelReqLvL").activeSelf());
  shop->RightButt();
  EXPECT_TRUE(Object("PanelReqLvL").activeSelf());
  EXPECT_EQ(TextOf("TextReqLVL").text, "3");
}

TEST_F(EggSwitchTest, CallerSwitchesATenthOfASecondLater) {
  Build(false);
  sEggsBuyButt::currentEgg = 4;
  shop->CallerSwitchBetweenEggs();
  // Two frames make 0.08 s, short of the delay; the third reaches 0.12 s and the switch runs.
  Frames(2, 0.04f);
  EXPECT_EQ(sEggsBuyButt::EggName, "PlantsEgg");
  Frames(1, 0.04f);
  EXPECT_EQ(sEggsBuyButt::EggName, "SushiEgg");
}

TEST_F(EggSwitchTest, AMissingObjectEndsTheSwitchKeepingEarlierSteps) {
  Build(false);
  // Inactive objects are not found by name, so the label lookup throws. The name is assigned
  // before that lookup and the price after it, which leaves egg 1's name beside egg 0's price.
  Object("TextCurrentEgg").SetActive(false);
  EXPECT_THROW(shop->RightButt(), MissingObjectError);
  EXPECT_EQ(sEggsBuyButt::EggName, "FruitsEgg");
  EXPECT_EQ(sEggsBuyButt::EggPrice, 6000.0f);  // not reached
}

}  // namespace
}  // namespace hatchery::test
