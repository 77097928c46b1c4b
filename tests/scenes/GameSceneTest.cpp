#include <gtest/gtest.h>

#include "core/VarCntrl.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/engine/Engine.h"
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

}  // namespace
}  // namespace hatchery
