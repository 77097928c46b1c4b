#include <gtest/gtest.h>

#include <string>

#include "core/VarCntrl.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// The game scene as the program builds it.
class GameSceneTest : public test::EngineTest {
 protected:
  void LoadGameScene() { Engine::Get().LoadSceneNow("GameScene"); }
  void Steps(int n) { Frames(n, 0.02f); }
};

// The bar starts empty, so the payouts come at the 51st fixed step and every 51 after it; the coin
// rate, computed 1 s in, is first paid at the 102nd.
TEST_F(GameSceneTest, IncomeBarPaysEveryFiftyFirstFixedStepFromAnEmptyStart) {
  PetsAdder::AddPet("Dog", "Common", 10);
  Pets::oEqupied[0] = true;
  LoadGameScene();
  Steps(101);
  EXPECT_EQ(VarCntrl::AddsCoins, 10);
  EXPECT_EQ(VarCntrl::Coins, 10000);
  Steps(1);
  EXPECT_EQ(VarCntrl::Coins, 10010);
}

// The egg panel's shop starts with the scene, though the panel opens only when asked: its one-second
// tick checks the last egg's sleep from the start.
TEST_F(GameSceneTest, TheEggPanelsTimersRunFromTheScenesStartWhileItIsClosed) {
  VarCntrl::AnimalEggMaxOpen10 = 300;
  sEggsBuyButt::currentEgg = 4;
  LoadGameScene();
  Steps(1);
  EXPECT_EQ(Engine::Get().activeScene()->Find("EggsBuyPanel"), nullptr) << "closed after its start";
  EXPECT_EQ(sEggsBuyButt::currentEgg, 0) << "the shop started";
  EXPECT_TRUE(VarCntrl::AnimalEggIsTired10) << "the first check puts the last egg to sleep";
  // A sleep whose time has run out ends at the next tick, with the panel still closed.
  VarCntrl::AnimalEggTiredTime10 = 0;
  Steps(60);
  EXPECT_FALSE(VarCntrl::AnimalEggIsTired10);
  EXPECT_EQ(VarCntrl::AnimalEggMaxOpen10, 0);
  EXPECT_EQ(Engine::Get().activeScene()->Find("EggsBuyPanel"), nullptr);
}

// Equipped pets of a saved game are in the playing-pets bar from the first fixed step on, with the
// pictures the grid shows.
TEST_F(GameSceneTest, ALoadedGamesEquippedPetsShowInThePlayingPetsBarAtOnce) {
  PetsAdder::AddPet("Tree", "Rare", 10);
  PetsAdder::AddPet("BubbleGrass", "Common", 5);
  Pets::oEqupied[0] = Pets::oEqupied[1] = true;
  LoadGameScene();
  Steps(1);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const std::string shown = ComponentOf<Image>("PetPlaying" + std::to_string(k)).sprite.name;
    EXPECT_EQ(shown, ComponentOf<Image>("Pets" + std::to_string(k)).sprite.name);
    EXPECT_NE(shown, "Unknow");
    EXPECT_FALSE(shown.empty());
  }
  EXPECT_EQ(ComponentOf<Image>("PetPlaying2").sprite.name, "Unknow");
}

// The coins-to-next-level labels of the income bar and of the level panel show the coins of the payout
// in the frame it is paid.
TEST_F(GameSceneTest, TheLevelPanelsPriceLabelFollowsThePayoutOnTheSameFrame) {
  PetsAdder::AddPet("Dog", "Common", 10);
  Pets::oEqupied[0] = true;
  LoadGameScene();
  Engine::Get().activeScene()->FindIncludingInactive("RebirthsPanel")->SetActive(true);
  Steps(101);
  ASSERT_EQ(VarCntrl::Coins, 10000);
  Steps(1);
  ASSERT_EQ(VarCntrl::Coins, 10010);
  EXPECT_EQ(ComponentOf<Text>("TextCoins").text, "10,010");
  EXPECT_EQ(ComponentOf<Text>("TxReqCoinsToLvLup").text, "10,010/6.00M");
  EXPECT_EQ(ComponentOf<Text>("LvLCoinsText").text, "10,010/6.00M");
}

}  // namespace
}  // namespace hatchery
