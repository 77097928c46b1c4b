/*
 * Checks paying for a level, and the labels, bars and marks that follow from it, on the built
 * level scene. A test puts coins, exp and level into the static player state; Build() loads the
 * scene, looks up the components by object name and runs one frame. PayForRebirth() then changes
 * the statics and the panel at once, whereas the counters, marks and button follow new values on
 * the next frame, so the tests run one before reading those.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "LevelScene.h"
#include "core/HeadUpCounters.h"
#include "core/RebirthsMsg.h"
#include "core/TRebirthPrice.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// The level scene of LevelScene.h: the level panel with its labels, bars and marks, the head-up
// counters and the playing places (the first `playingPlaces` of them on show).
class LevelUpTest : public test::EngineTest {
 protected:
  void Build(int playingPlaces = 30) {
    LoadScene("LevelUp", [=](Scene& s) {
      scenes::GameSceneParts parts = test::BuildLevelScene(s);
      // Each place starts with a pet's picture, so an emptied one can be told apart; places from
      // playingPlaces on are hidden, not removed.
      for (std::size_t k = 0; k < parts.playingPlaces.size(); ++k) {
        parts.playingPlaces[k]->sprite = Sprite{"Cat"};
        parts.playingPlaces[k]->gameObject().SetActive(static_cast<int>(k) < playingPlaces);
      }
    });
    price = &ComponentOf<TRebirthPrice>("TxLevelUpPrice");
    priceLabel = &ComponentOf<Text>("TxLevelUpPrice");
    coinBar = &ComponentOf<Slider>("ReqUpPriceSlider");
    expBar = &ComponentOf<Slider>("ReqEXPSlider");
    coins = &ComponentOf<Text>("TextCoins");
    gems = &ComponentOf<Text>("TextReCoins");
    rebirths = &ComponentOf<Text>("TextRebirths");
    msg = &ComponentOf<Text>("RebirthsMsg");
    msg2 = &ComponentOf<Text>("RebirthsMsg2");
    trophies = &ComponentOf<TextTrophys>("TextTrophys");
    Frames(1);
  }

  static bool Shown(GameObject* o) { return o->activeSelf(); }
  std::string Place(int k) const {
    return Engine::Get()
        .activeScene()
        ->Find("PetPlaying" + std::to_string(k))
        ->GetComponent<Image>()
        ->sprite.name;
  }

  TRebirthPrice* price = nullptr;
  Text* priceLabel = nullptr;
  Slider* coinBar = nullptr;
  Slider* expBar = nullptr;
  Text *coins = nullptr, *gems = nullptr, *rebirths = nullptr, *msg = nullptr, *msg2 = nullptr;
  TextTrophys* trophies = nullptr;
};

TEST_F(LevelUpTest, ExactPriceAndExpLevelUpAndStartOver) {
  PetsAdder::AddPet("Cat", "Common", 10);
  PetsAdder::AddPet("Dog", "Rare", 40);
  Pets::oEqupied[0] = Pets::oEqupied[1] = true;
  Pets::oSelected[1] = true;
  Pets::MaxoEqupied = 5;
  Pets::AlloEqupied = 2;
  VarCntrl::AddsCoins = 50;
  VarCntrl::Coins = 6000000;
  VarCntrl::NextLvLExp = 2500;
  VarCntrl::EXP = 2500;
  Build();
  price->PayForRebirth();
  EXPECT_EQ(VarCntrl::LvL, 2);
  // The coins match the price of 6,000,000 exactly and are used up; EXP is only compared with its
  // need and stays 2500.
  EXPECT_EQ(VarCntrl::Coins, 0);
  EXPECT_EQ(VarCntrl::AddsCoins, 0);
  EXPECT_EQ(VarCntrl::Gems, 10);
  // 6,000,000 x 20; the exp need grows by a factor of 5, from 2500 to 12500.
  EXPECT_EQ(VarCntrl::NextLvLprice, 1.2e8f);
  EXPECT_EQ(VarCntrl::NextLvLExp, 12500);
  EXPECT_EQ(VarCntrl::EXP, 2500);
  EXPECT_EQ(VarCntrl::Rebirths, 2);
  EXPECT_EQ(Pets::MaxoEqupied, 2);
  EXPECT_EQ(Pets::AlloEqupied, 0);
  for (int i = 0; i < Pets::kEntries; ++i) {
    EXPECT_FALSE(Pets::oEqupied[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(Pets::oSelected[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(Pets::PetsNumber, 2);  // the pets stay, unequipped
  EXPECT_EQ(Place(0), "EmptySVGimage");
  EXPECT_EQ(Place(29), "EmptySVGimage");
  EXPECT_EQ(coinBar->value(), 0);
  EXPECT_EQ(coinBar->maxValue, 1.2e8f);
  EXPECT_EQ(ComponentOf<Text>("TxReqCoinsToLvLup").text, "0/120.00M");  // not the last payout's
  EXPECT_EQ(expBar->maxValue, 12500);
  EXPECT_EQ(expBar->value(), 2500);
  EXPECT_EQ(price->LvL->text, "2");
  EXPECT_EQ(price->CrLvL->text, "2");
  EXPECT_EQ(price->nxtLvL->text, "3");
  EXPECT_EQ(price->txEXP->text, "2500/12500 EXP");
}

TEST_F(LevelUpTest, NotEnoughCoinsOrExpDoesNothing) {
  struct Case {
    float coins, exp;
  };
  // One coin short, one exp short, and nothing at all: each condition alone has to stop the
  // payment.
  for (const Case c : {Case{5999999, 2500}, Case{6000000, 2499}, Case{0, 0}}) {
    // The fixture's own pair runs once per test, so each case makes a fresh state by hand; the
    // last SetUp() is matched by the TearDown() that the test framework calls.
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::Coins = c.coins;
    VarCntrl::NextLvLExp = 2500;
    VarCntrl::EXP = c.exp;
    Build();
    price->PayForRebirth();
    EXPECT_EQ(VarCntrl::LvL, 1);
    EXPECT_EQ(VarCntrl::Coins, c.coins);
    EXPECT_EQ(VarCntrl::Gems, 0);
    EXPECT_EQ(VarCntrl::Rebirths, 1);
  }
}

TEST_F(LevelUpTest, PanelShowsPriceAndMarksAndTheButtonFollowsExpOnly) {
  VarCntrl::Coins = 7000000;
  VarCntrl::NextLvLExp = 2500;
  VarCntrl::EXP = 100;
  Build();
  Frames(1);
  EXPECT_EQ(priceLabel->text, "Level Up for 6.00M");
  EXPECT_FALSE(Shown(price->LevelUpButt));
  EXPECT_TRUE(Shown(price->TrueCoinsTrue));
  EXPECT_FALSE(Shown(price->TrueCoinsFalse));
  EXPECT_FALSE(Shown(price->TrueEXPTrue));
  EXPECT_TRUE(Shown(price->TrueEXPFalse));

  // Ten coins cannot pay, yet the button shows since it looks at exp only; PayForRebirth() does
  // its own check of both.
  VarCntrl::Coins = 10;
  VarCntrl::EXP = 2500;
  Frames(1);
  EXPECT_TRUE(Shown(price->LevelUpButt));
  EXPECT_FALSE(Shown(price->TrueCoinsTrue));
  EXPECT_TRUE(Shown(price->TrueCoinsFalse));
  EXPECT_TRUE(Shown(price->TrueEXPTrue));
  EXPECT_FALSE(Shown(price->TrueEXPFalse));
}

TEST_F(LevelUpTest, PricesRiseTwentyfoldUntilLevelTenThenCoinsAreUnlimited) {
  // A need of 0 keeps exp from blocking the payment, so the loop has to supply coins only.
  VarCntrl::NextLvLExp = 0;
  Build();
  const float expected[] = {1.2e8f, 2.4e9f, 4.8e10f, 9.6e11f, 1.92e13f, 3.84e14f, 7.68e15f, 1.536e17f, 0, 0};
  float p = 6000000;
  for (int level = 2; level <= 11; ++level) {
    VarCntrl::Coins = VarCntrl::NextLvLprice;
    price->PayForRebirth();
    ASSERT_EQ(VarCntrl::LvL, level);
    if (level <= 9)
      p *= 20;
    else
      p = 0;
    // p repeats the multiplication in single precision and has to match exactly, while the
    // decimals in expected are compared with a tolerance. Level 9 gives 6,000,000 x 20 to the
    // power of 8 = 1.536e17.
    EXPECT_EQ(VarCntrl::NextLvLprice, p) << level;
    EXPECT_FLOAT_EQ(VarCntrl::NextLvLprice, expected[level - 2]) << level;
  }
  // Ten doublings from 1.
  EXPECT_EQ(VarCntrl::Rebirths, 1024);
  Frames(1);
  EXPECT_EQ(coins->text, " INFINITY");
  EXPECT_EQ(VarCntrl::Coins, 1.8e19f);
  // Both literals stand for the same float: at this size neighbouring floats lie about 1.1e12
  // apart.
  EXPECT_EQ(VarCntrl::Coins, 18000000490093150208.0f);
}

TEST_F(LevelUpTest, ExpLabelInBands) {
  struct Case {
    float exp, need;
    const char* text;
  };
  // The need picks the form for both numbers: against 1562500 an exp of 12345 becomes 0.01M, while
  // needs up to 999999 keep them plain.
  const Case cases[] = {
      {1234, 2500, "1234/2500 EXP"},
      {0, 312500, "0/312500 EXP"},
      {12.5f, 999999, "12.5/999999 EXP"},
      {12345, 1562500, "0.01M/1.56M EXP"},
      {5e9f, 6.103515625e9f, "5.00B/6.10B EXP"},
      {1e16f, 3.0517578125e16f, "10.00q/30.52q EXP"},
      {0, 1e20f, "0.00s/100.00s EXP"},
  };
  Build();
  for (const Case& c : cases) {
    VarCntrl::EXP = c.exp;
    VarCntrl::NextLvLExp = c.need;
    price->setEXPslider();
    EXPECT_EQ(price->txEXP->text, c.text);
  }
  // NaN fails every ordering test, so no band matches and the label keeps the text of the last
  // case.
  VarCntrl::NextLvLExp = std::numeric_limits<float>::quiet_NaN();
  price->setEXPslider();
  EXPECT_EQ(price->txEXP->text, "0.00s/100.00s EXP");
}

TEST_F(LevelUpTest, MissingPlayingPlacesAreSkipped) {
  VarCntrl::Coins = 6000000;
  VarCntrl::NextLvLExp = 0;
  // No pet was added at this entry; its flag has to be cleared all the same.
  Pets::oEqupied[50] = true;
  Build(3);
  price->PayForRebirth();
  EXPECT_EQ(Place(2), "EmptySVGimage");
  EXPECT_FALSE(Pets::oEqupied[50]);
  EXPECT_FALSE(LogContains("PetPlaying"));
}

TEST_F(LevelUpTest, Counters) {
  struct Case {
    int rebirths;
    const char* shown;
    const char* message;
  };
  // The counter cuts to whole millions, so 1,500,000 shows as 1.00M; the message spells the number
  // out and doubles it.
  const Case cases[] = {
      {1, "1", "Now You Will Increase your Coins Earnings from x1 to x2"},
      {256, "256", "Now You Will Increase your Coins Earnings from x256 to x512"},
      {512, "512", "Now You Will Increase your Coins Earnings from x512 to x1,024"},
      {1048576, "1.00M", "Now You Will Increase your Coins Earnings from x1,048,576 to x2,097,152"},
      {1500000, "1.00M", "Now You Will Increase your Coins Earnings from x1,500,000 to x3,000,000"},
      {999999999, "999.00M", "Now You Will Increase your Coins Earnings from x999,999,999 to x1,999,999,998"},
  };
  Build();
  for (const Case& c : cases) {
    VarCntrl::Rebirths = c.rebirths;
    Frames(1);
    EXPECT_EQ(rebirths->text, c.shown);
    EXPECT_EQ(msg->text, c.message);
  }
  VarCntrl::Rebirths = 1073741824;  // from 10^9 on the multiplier counter keeps its text
  Frames(1);
  EXPECT_EQ(rebirths->text, "999.00M");
  EXPECT_EQ(msg2->text, "FREE BONUS! +10");

  VarCntrl::Coins = 1234567;
  VarCntrl::Gems = 40;
  VarCntrl::Trophys = 0;
  Frames(1);
  EXPECT_EQ(coins->text, "1.23M");
  EXPECT_EQ(gems->text, "40");
  EXPECT_EQ(trophies->text->text, "0");
  VarCntrl::Trophys = 2.5f;
  // An amount that has no text leaves the coins label at 1.23M.
  VarCntrl::Coins = std::numeric_limits<float>::quiet_NaN();
  Frames(1);
  EXPECT_EQ(coins->text, "1.23M");
  EXPECT_EQ(trophies->text->text, "2.5");
}

TEST_F(LevelUpTest, StartShowsTheLevels) {
  // The level has to be in place before Build(), whose frame fills the two labels.
  VarCntrl::LvL = 4;
  Build();
  EXPECT_EQ(price->CrLvL->text, "4");
  EXPECT_EQ(price->nxtLvL->text, "5");
}

}  // namespace
}  // namespace hatchery
