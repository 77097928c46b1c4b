#include <gtest/gtest.h>

#include "core/VarCntrl.h"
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

}  // namespace
}  // namespace hatchery
