// The scratch panel in the real "GameScene", with the real local time script: opened from the bottom
// bar, counting down to the next period end, and reset by its buttons once a period has ended.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "pets/SlotsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ScratchColours.h"
#include "rewards/sScratchPanel.h"

namespace hatchery {
namespace {

class ScratchSceneTest : public test::GameSceneFixture {
 protected:
  // The scene, once the time script has answered and the start-up (cover, countdown load) is over.
  void OpenAndWaitForTheClock() {
    Open();
    ASSERT_TRUE(FramesUntil([] { return GetCurrentTime::HasDate(); }));
    RunFor(3.0f);
  }
  std::string TextOf(const std::string& name) { return ComponentOf<Text>(name).text; }
};

std::string TwoPlaces(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

TEST_F(ScratchSceneTest, TheBottomBarOpensThePanelOnItsOwnCountingDownToTheNextPeriodEnd) {
  OpenAndWaitForTheClock();
  Click("EggsButt");
  Click("ScratchPanelButt");
  EXPECT_FALSE(Object("EggsBuyPanel").activeSelf());
  ASSERT_TRUE(Object("ScratchPanel").activeSelf());
  // The normaliser carries the loaded seconds into hours and minutes, a minute a fixed step: up to six
  // hours of them take a few seconds; then the text needs its next once-a-second refresh.
  for (int second = 0; second < 30 && (sScratchPanel::ScratchCountDownerS >= 60 ||
                                       sScratchPanel::ScratchCountDownerM >= 60);
       ++second)
    RunFor(1.0f);
  RunFor(1.1f);
  const int t = GetCurrentTime::fullTimeSecondes;
  const int end = GetCurrentTime::NextPeriodEnd(t, -1);
  ASSERT_NE(end, -1) << "the test ran across a period end";
  EXPECT_EQ(sScratchPanel::SecondsLeft(), (end == 0 ? 86400 : end) - t);
  EXPECT_LT(sScratchPanel::ScratchCountDownerS, 60);
  EXPECT_LT(sScratchPanel::ScratchCountDownerM, 60);
  // The text is refreshed once a second, the countdown ticked once a second: one tick apart at most.
  const std::string text = TextOf("TxScratchTimeCountDown");
  ASSERT_EQ(text.size(), 8u) << text;
  const int shown =
      std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6));
  EXPECT_EQ(text, TwoPlaces(shown / 3600) + ":" + TwoPlaces(shown / 60 % 60) + ":" + TwoPlaces(shown % 60));
  EXPECT_GE(shown - sScratchPanel::SecondsLeft(), 0);
  EXPECT_LE(shown - sScratchPanel::SecondsLeft(), 1);
  Click("ScratchClose");
  EXPECT_FALSE(Object("ScratchPanel").activeSelf());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScratchSceneTest, OpeningThePetsPanelInTheScratchModeLeavesTheGridSelecting) {
  PetsAdder::AddPet("Tree", "Rare", 20);
  VarCntrl::Scratches = 2;
  OpenAndWaitForTheClock();
  Click("ScratchPanelButt");
  Click("ScratchButt");
  ASSERT_EQ(SlotsManager::MouseStats, "Scratching");
  Click("PetsButt");
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  Click("Slot0");
  EXPECT_TRUE(Pets::oSelected[0]);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The clock reaches noon with the panel open and three cells scratched: the reset panel comes up;
// collecting and then the reset button start a new card.
TEST_F(ScratchSceneTest, APeriodEndWhileThePanelIsOpenLeadsToANewCard) {
  VarCntrl::Scratches = 5;
  OpenAndWaitForTheClock();
  Click("ScratchPanelButt");
  for (int cell : {0, 1, 2}) {
    if (SlotsManager::MouseStats != "Scratching") Click("ScratchButt");
    Click("RewardHider" + std::to_string(cell));
  }
  ASSERT_EQ(VarCntrl::Scratches0to16, 3);
  GetCurrentTime::fullTimeSecondes = 43199;  // the next tick makes it noon
  RunFor(1.0f);
  ASSERT_TRUE(Object("ScratchResetPanel").activeSelf());
  EXPECT_TRUE(sScratchPanel::ScratchToReset);
  EXPECT_TRUE(VarCntrl::AvaliableReward);
  Click("ButtReward0to16");
  EXPECT_EQ(ComponentOf<Image>("ButtResetRewards").color, ScratchColours::Green);
  Click("ButtResetRewards");
  EXPECT_FALSE(Object("ScratchResetPanel").activeSelf());
  EXPECT_FALSE(sScratchPanel::ScratchToReset);
  EXPECT_EQ(VarCntrl::Scratches0to16, 0);
  for (int cell = 0; cell < 16; ++cell)
    EXPECT_TRUE(Object("RewardHider" + std::to_string(cell)).activeSelf());
  EXPECT_EQ(TextOf("TxReward0to16"), "0/16");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
