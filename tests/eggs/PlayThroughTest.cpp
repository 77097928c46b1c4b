#include "EggPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "platform/ui/Button.h"

namespace hatchery::test {
namespace {

// A player at the egg panel, through its controls only (as the scene binds them), at the game's frame
// rate.
class PlayThroughTest : public EggPanelTest {
 protected:
  void SetUp() override {
    EggPanelTest::SetUp();
    VarCntrl::LvL = 10;
    VarCntrl::Gems = 3;
    Build();
  }
  bool Click(const std::string& name) { return Object(name).RequireComponent<Button>().Click(); }
  void WatchHatch() { RunFor(261 * 0.02f + 0.1f); }
};

TEST_F(PlayThroughTest, BrowseBuyHatchUseBoostsEarnCardsAndWakeTheLastEgg) {
  for (int egg = 1; egg <= 9; ++egg) ASSERT_TRUE(Click("RightButton"));
  EXPECT_EQ(TextOf("TextCurrentEgg").text, "9");
  EXPECT_FALSE(Click("RightButton"));  // hidden at the last egg
  EXPECT_TRUE(Object("SleepyEggsGroup").activeSelf());
  for (int egg = 8; egg >= 0; --egg) ASSERT_TRUE(Click("LeftButton"));
  EXPECT_EQ(TextOf("TxEggPrice").text, "6,000");

  VarCntrl::Coins = 100000;
  Click("BuyButt");
  EXPECT_FALSE(Click("RightButton"));  // arrows hidden while it hatches
  WatchHatch();
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_GT(VarCntrl::EXP, 0);

  Click("Toggle3EggOpen");
  RunFor(0.1f);
  Click("BuyButt");
  WatchHatch();
  EXPECT_EQ(Pets::PetsNumber, 4);
  EXPECT_EQ(VarCntrl::Coins, 100000 - 4 * 6000);
  EXPECT_EQ(VarCntrl::EGGsSlider[0], 4);

  VarCntrl::EGGsSlider[0] = 22;
  Click("BuyButt");  // 22 + 3 reaches 25: a Legendary card
  WatchHatch();
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 1);
  Click("ToggleLegendaryCard");
  EXPECT_FALSE(sEggsBuyButt::boost3Eggopen);
  Click("BuyButt");
  WatchHatch();
  EXPECT_EQ(Pets::PetsNumber, 8);
  EXPECT_EQ(Pets::petName[0], "Flower");
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard[0], 0);
  RunFor(0.1f);
  EXPECT_FALSE(ToggleOf("ToggleLegendaryCard").isOn());  // the spent card switched itself off

  for (int egg = 1; egg <= 9; ++egg) Click("RightButton");
  VarCntrl::Coins = 8e15f;
  Click("BuyButt");
  EXPECT_FALSE(shop->counter);  // asleep
  ASSERT_TRUE(Click("WakeUpButt"));
  ASSERT_TRUE(Click("WakeUpConfirm"));
  RunFor(1.1f);
  EXPECT_TRUE(Object("ObjTxEggPrice").activeSelf());
  Click("BuyButt");
  WatchHatch();
  EXPECT_EQ(Pets::PetsNumber, 9);
  EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 1);
  EXPECT_EQ(VarCntrl::Coins, 0);
}

}  // namespace
}  // namespace hatchery::test
