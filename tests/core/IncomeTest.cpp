#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/CoinsBar.h"
#include "core/CoinsXup.h"
#include "core/GameManager.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/GameSceneParts.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// The game scene's income bar, built and wired as the scene builds it, with a coins label of its own,
// the pets list and, when asked, the player state.
class IncomeTest : public test::EngineTest {
 protected:
  static constexpr float kStep = 0.02f;  // one frame, one fixed step

  void Build(bool withPlayerState = false, bool withPetsList = true) {
    LoadScene("Income", [=, this](Scene& s) {
      if (withPlayerState) s.CreateObject("PlayerState").AddComponent<VarCntrl>();
      if (withPetsList) petsList = &s.CreateObject("PetsScrollView");
      scenes::GameSceneParts parts;
      parts.scene = &s;
      scenes::BuildWorld(parts);
      coinsLabel = parts.coinsLabel = &s.CreateObject("TextCoins").AddComponent<Text>();
      coinsLabel->text = "10,000";
      scenes::BuildIncomeBar(parts);
      scenes::Wire(s, scenes::GameSceneSection("IncomeArea"));
    });
    bar = &Object("CoinsBar").RequireComponent<CoinsBar>();
    barImage = &Object("CoinsBar").RequireComponent<Image>();
    priceSlider = &Object("ReqUpPriceSlider").RequireComponent<Slider>();
    priceSlider->maxValue = 1e30f;  // so the bar follows any amount
    toNextLevel = &Object("TxReqCoinsToLvLup").RequireComponent<Text>();
    bubbleObject = &Object("CoinsXup");
    bubble = &bubbleObject->RequireComponent<CoinsXup>();
    bubbleLabel = &Object("TxMultCoinsCounter").RequireComponent<Text>();
    tap = &Object("TapButton").RequireComponent<Button>();
  }

  void Steps(int n) { Frames(n, kStep); }

  Image* barImage = nullptr;
  CoinsBar* bar = nullptr;
  Slider* priceSlider = nullptr;
  Text* coinsLabel = nullptr;
  Text* toNextLevel = nullptr;
  GameObject* petsList = nullptr;
  GameObject* bubbleObject = nullptr;
  Text* bubbleLabel = nullptr;
  CoinsXup* bubble = nullptr;
  Button* tap = nullptr;
};

TEST_F(IncomeTest, UntouchedBarPaysEveryFiftyFirstFixedStep) {
  VarCntrl::AddsCoins = 10;
  Build();
  Steps(50);
  EXPECT_EQ(VarCntrl::Coins, 10000);
  EXPECT_FLOAT_EQ(barImage->fillAmount(), 0.9999996f);
  Steps(1);
  EXPECT_EQ(VarCntrl::Coins, 10010);
  EXPECT_EQ(barImage->fillAmount(), 0);
  Steps(50);
  EXPECT_EQ(VarCntrl::Coins, 10010);
  Steps(1);
  EXPECT_EQ(VarCntrl::Coins, 10020);
}

TEST_F(IncomeTest, PayoutIsRateTimesMultiplierTimesTapMultiplierInSinglePrecision) {
  VarCntrl::AddsCoins = 1875000064.0f;
  VarCntrl::Rebirths = 4;
  GameManager::MultCoins = 1.3f;
  VarCntrl::Coins = 3;
  Build();
  Steps(51);
  const float rate = 1875000064.0f * 4.0f;
  EXPECT_EQ(VarCntrl::Coins, 3.0f + rate * 1.3f);
  EXPECT_EQ(priceSlider->value(), VarCntrl::Coins);
}

TEST_F(IncomeTest, PayoutRefreshesThePriceTextsEvenAtRateZero) {
  Build();
  Steps(51);
  EXPECT_EQ(VarCntrl::Coins, 10000);
  EXPECT_EQ(bar->NextLvLprice, "6.00M");
  EXPECT_EQ(toNextLevel->text, "10,000/6.00M");

  VarCntrl::LvL = 10;
  coinsLabel->text = " INFINITY";
  Steps(51);
  EXPECT_EQ(bar->NextLvLprice, "INFINITY");
  EXPECT_EQ(toNextLevel->text, " INFINITY/INFINITY");
}

TEST_F(IncomeTest, PriceTextKeptWhenThePriceHasNoText) {
  Build();
  Steps(51);
  VarCntrl::NextLvLprice = std::numeric_limits<float>::quiet_NaN();
  Steps(51);
  EXPECT_EQ(bar->NextLvLprice, "6.00M");
}

TEST_F(IncomeTest, TapFillsTheBarSoTheNextFixedStepPaysOut) {
  VarCntrl::AddsCoins = 10;
  Build();
  Steps(51);  // a payout, then tap right after it
  ASSERT_EQ(VarCntrl::Coins, 10010);
  ASSERT_TRUE(tap->Click());
  EXPECT_EQ(barImage->fillAmount(), 1);
  Steps(1);
  EXPECT_EQ(VarCntrl::Coins, 10020);
}

TEST_F(IncomeTest, AtMostOneTapPerFiftyMilliseconds) {
  VarCntrl::AddsCoins = 10;
  Build();
  Frames(1, 0.01f);
  ASSERT_TRUE(tap->Click());  // accepted at 0.01 s
  Frames(3, 0.01f);           // 0.04 s: the bar paid out; 0.03 s since the tap
  ASSERT_EQ(VarCntrl::Coins, 10010);
  tap->Click();
  EXPECT_FALSE(bar->canTap);
  EXPECT_LT(barImage->fillAmount(), 1);  // ignored
  Frames(3, 0.01f);                      // 0.07 s: more than 0.05 s after the accepted tap
  EXPECT_TRUE(bar->canTap);
  tap->Click();
  EXPECT_EQ(barImage->fillAmount(), 1);
}

TEST_F(IncomeTest, PetsListHiddenOnceAtTheTwentyFifthStep) {
  Build();
  Steps(24);
  EXPECT_TRUE(petsList->activeSelf());
  Steps(1);
  EXPECT_FALSE(petsList->activeSelf());
  petsList->SetActive(true);  // the player opens it again
  Steps(100);
  EXPECT_TRUE(petsList->activeSelf());
}

TEST_F(IncomeTest, WithoutPetsListTheTickGoesOn) {
  VarCntrl::AddsCoins = 10;
  Build(false, false);
  Steps(102);
  EXPECT_EQ(VarCntrl::Coins, 10020);
  EXPECT_FALSE(LogContains("PetsScrollView"));
}

TEST_F(IncomeTest, StreakMultiplierRisesOverAHundredTaps) {
  struct Case {
    int rebirths;
    int taps;
    float multiplier;
    const char* label;
  };
  const Case cases[] = {
      {1, 1, 1.0f, "1"},         {1, 9, 1.0f, "1"},        {1, 10, 1.1f, "1.1"}, {1, 11, 1.1f, "1.1"},
      {1, 50, 1.5f, "1.5"},      {1, 90, 1.9f, "1.9"},     {1, 100, 2.0f, "2"},  {1, 101, 2.0f, "2"},
      {2, 10, 2 * 1.1f, "2.2"},  {4, 1, 4.0f, "4"},        {4, 100, 8.0f, "8"},  {256, 1, 256.0f, "256"},
      {256, 100, 512.0f, "512"}, {3, 70, 3 * 1.7f, "5.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rebirths) + " x " + std::to_string(c.taps));
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::Rebirths = c.rebirths;
    Build();
    Steps(1);
    for (int i = 0; i < c.taps; ++i) tap->Click();
    EXPECT_EQ(GameManager::MultCoins, c.multiplier);
    EXPECT_EQ(bubbleLabel->text, std::string("<size=25>x</size>") + c.label);
    EXPECT_EQ(bubble->MultCoinsCounter, c.taps);
  }
}

TEST_F(IncomeTest, StreakEndsSixtyFixedStepsAfterTheLastTap) {
  Build();
  Steps(1);
  for (int i = 0; i < 10; ++i) tap->Click();
  // The bubble starts when the first tap shows it, after that tap put it at the pointer: its rest.
  const Vector3 rest = Camera::ScreenToWorldPoint(Input::mousePosition());
  ASSERT_EQ(GameManager::MultCoins, 1.1f);
  Steps(59);
  EXPECT_TRUE(bubbleObject->activeSelf());
  EXPECT_EQ(GameManager::MultCoins, 1.1f);
  Steps(1);
  EXPECT_FALSE(bubbleObject->activeSelf());
  EXPECT_EQ(GameManager::MultCoins, 1.0f);
  EXPECT_EQ(bubble->MultCoinsCounter, 0);
  EXPECT_EQ(bubbleObject->transform.localPosition, rest);
  tap->Click();  // a new streak starts from its first tap
  EXPECT_EQ(bubble->MultCoinsCounter, 1);
  EXPECT_TRUE(bubbleObject->activeSelf());
}

TEST_F(IncomeTest, BubbleJumpsToThePointerThenRisesForNineSteps) {
  Build();
  Steps(1);
  Input::SetMousePosition({540, 960});  // the middle of the screen: world origin
  tap->Click();
  const Vector3 at = bubbleObject->transform.localPosition;
  EXPECT_EQ(at, (Vector3{Camera::position.x, Camera::position.y, 0}));
  Steps(9);
  EXPECT_FLOAT_EQ(bubbleObject->transform.localPosition.y, at.y + 4.5f);
  Steps(20);
  EXPECT_FLOAT_EQ(bubbleObject->transform.localPosition.y, at.y + 4.5f);
  EXPECT_EQ(bubbleObject->transform.localPosition.x, at.x);
}

TEST_F(IncomeTest, StreakPayoutAppliesBothMultipliers) {
  VarCntrl::AddsCoins = 10;
  VarCntrl::Rebirths = 4;
  Build();
  Steps(1);
  tap->Click();  // first tap: tap multiplier 4, bar full
  Steps(1);
  EXPECT_EQ(VarCntrl::Coins, 10000 + 10 * 4 * 4);
}

// A new player with equipped pets: the player state computes the coin rate 1 s in, and the bar pays it.
TEST_F(IncomeTest, NewPlayerWithEquippedPetsEarnsAtTheBarsCadence) {
  PetsAdder::AddPet("Cat", "Common", 10);
  PetsAdder::AddPet("Dog", "Rare", 40);
  PetsAdder::AddPet("Fox", "Epic", 1000);
  Pets::oEqupied[1] = true;  // Dog
  Pets::oEqupied[2] = true;  // Cat
  Build(true);
  Steps(51);  // the first payout comes just before the coin rate, computed 1 s after the start
  EXPECT_EQ(VarCntrl::AddsCoins, 50);
  EXPECT_EQ(VarCntrl::Coins, 10000);
  Steps(50);
  EXPECT_EQ(VarCntrl::Coins, 10000);
  Steps(1);
  EXPECT_EQ(VarCntrl::Coins, 10050);
  Steps(51);
  EXPECT_EQ(VarCntrl::Coins, 10100);
}

}  // namespace
}  // namespace hatchery
