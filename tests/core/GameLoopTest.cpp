#include <gtest/gtest.h>

#include "LevelScene.h"
#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/TRebirthPrice.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ServicesProcess.h"

namespace hatchery {
namespace {

// A new player in a small game scene: the level scene of LevelScene.h, the pets list, the player
// state, and the clock with its scratch objects.
class GameLoopTest : public test::EngineTest {
 protected:
  void Build() {
    LoadScene("GameLoop", [this](Scene& s) {
      s.CreateObject("PlayerState").AddComponent<VarCntrl>();
      s.CreateObject("PetsScrollView");
      test::BuildLevelScene(s);

      GameObject& scratchPanel = s.CreateObject("ScratchPanel");
      scratchPanel.SetActive(false);
      clock = &s.CreateObject("GetCurrentTime").AddComponent<GetCurrentTime>();
      clock->ScratchPanel = &scratchPanel;
      clock->oResetScratchPanel = &s.CreateObject("ResetScratchPanel");
    });
    coinsLabel = &ComponentOf<Text>("TextCoins");
    toNextLevel = &ComponentOf<Text>("TxReqCoinsToLvLup");
    tap = &ComponentOf<Button>("TapButton");
    levelUp = &ComponentOf<TRebirthPrice>("TxLevelUpPrice");
  }

  void Steps(int n) { Frames(n, 0.02f); }

  Text* coinsLabel = nullptr;
  Text* toNextLevel = nullptr;
  Button* tap = nullptr;
  TRebirthPrice* levelUp = nullptr;
  GetCurrentTime* clock = nullptr;
};

TEST_F(GameLoopTest, NewPlayerEarnsTapsLevelsUpAndReadsTheClock) {
  test::ServicesProcess services;
  services.start();
  Configuration::Set("TimeServiceUrl", services.timeUrl());
  PetsAdder::AddPet("Cat", "Common", 1000000);
  PetsAdder::AddPet("Dog", "Rare", 2000000);
  PetsAdder::AddPet("Fox", "Epic", 5);
  Pets::oEqupied[0] = Pets::oEqupied[1] = true;  // Dog and Cat
  Build();

  Steps(102);  // the first payout comes before the coin rate; the second pays it
  EXPECT_EQ(VarCntrl::AddsCoins, 3000000);
  EXPECT_EQ(VarCntrl::Coins, 3010000);
  EXPECT_EQ(toNextLevel->text, "3.01M/6.00M");  // the coins of this payout, not of the one before

  ASSERT_TRUE(tap->Click());
  EXPECT_EQ(GameManager::MultCoins, 1);
  Steps(1);  // the tapped bar pays on the next fixed step
  EXPECT_EQ(VarCntrl::Coins, 6010000);
  EXPECT_EQ(coinsLabel->text, "6.01M");

  VarCntrl::NextLvLExp = 2500;
  VarCntrl::EXP = 2500;
  Steps(1);
  EXPECT_TRUE(levelUp->LevelUpButt->activeSelf());
  levelUp->PayForRebirth();
  EXPECT_EQ(VarCntrl::LvL, 2);
  EXPECT_EQ(VarCntrl::Coins, 0);
  EXPECT_EQ(VarCntrl::Rebirths, 2);
  EXPECT_EQ(VarCntrl::AddsCoins, 0);
  EXPECT_EQ(Pets::AlloEqupied, 0);
  Steps(51);
  EXPECT_EQ(VarCntrl::Coins, 0);  // nothing equipped any more

  ASSERT_TRUE(FramesUntil([] { return GetCurrentTime::HasDate(); }, 0.02f));
  RunFor(1.0f);
  EXPECT_EQ(GetCurrentTime::YToData, GetCurrentTime::Y);
  EXPECT_EQ(GetCurrentTime::DToData, GetCurrentTime::D);
}

}  // namespace
}  // namespace hatchery
