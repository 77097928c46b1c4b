// The game scene as the window lays it out on the canvas, run in virtual time without a window: what
// a player must tell apart does not overlap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Layout.h"
#include "core/VarCntrl.h"
#include "platform/engine/Engine.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"
#include "support/EngineTest.h"
#include "support/ServicesProcess.h"

namespace hatchery {
namespace {

class GameSceneLayoutTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services.start();
    std::string base = services.baseUrl();
    base.resize(base.size() - std::string("/db/").size());
    Configuration::UseLocalServices(base);
  }
  void TearDown() override {
    services.stop();
    EngineTest::TearDown();
  }
  void Click(const std::string& name) {
    GameObject* control = GameObject::Find(name);
    ASSERT_NE(control, nullptr) << name << " is not on show";
    EXPECT_TRUE(control->RequireComponent<Button>().Click()) << name;
    Frames(2);
  }
  // Where the object is drawn this frame; empty when it is not on show.
  static app::Rect RectOf(const std::string& name) {
    for (const app::DrawItem& item : app::BuildLayout(*Engine::Get().activeScene()))
      if (item.object->name() == name) return item.rect;
    return {};
  }
  // The square a pet picture takes in the middle of its place.
  static app::Rect SquareIn(const app::Rect& r) {
    const float side = std::min(r.w, r.h);
    return {r.cx() - side / 2, r.cy() - side / 2, side, side};
  }
  // Where the object comes in this frame's drawing order; -1 when it is not on show.
  static int DrawnAt(const std::string& name) {
    const std::vector<app::DrawItem> items = app::BuildLayout(*Engine::Get().activeScene());
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].object->name() == name) return static_cast<int>(i);
    return -1;
  }
  // The arrow is on show and what is open over it is drawn after it, so it covers the arrow.
  static void ExpectUnder(const std::string& arrow, const std::string& over) {
    const int a = DrawnAt(arrow), o = DrawnAt(over);
    ASSERT_GE(a, 0) << arrow << " is not on show";
    ASSERT_GE(o, 0) << over << " is not on show";
    EXPECT_LT(a, o) << arrow << " is drawn over " << over;
  }
  static float Overlap(const app::Rect& a, const app::Rect& b) {
    const app::Rect both = a.Intersect(b);
    return both.w * both.h;
  }

  test::ServicesProcess services;
};

TEST_F(GameSceneLayoutTest, EachExpPopUpOfAThreeEggHatchLeavesThePetsInView) {
  VarCntrl::Coins = 18000;
  Engine::Get().LoadSceneNow("GameScene");
  RunFor(2);
  Click("EggsButt");
  Click("Toggle3EggOpen");
  RunFor(0.3f);
  Click("BuyButt");
  RunFor(3.8f);  // the reveal comes at the 190th fixed step
  for (int look = 0; look < 3; ++look) {
    SCOPED_TRACE(look);
    for (const char* popUp : {"EXPup", "EXPup2", "EXPup3"}) {
      const app::Rect shown = RectOf(popUp);
      ASSERT_GT(shown.w, 0) << popUp << " is not on show";
      for (const char* pet : {"Egg1", "Egg2", "Egg3"})
        EXPECT_EQ(Overlap(shown, SquareIn(RectOf(pet))), 0) << popUp << " covers the pet of " << pet;
    }
    RunFor(0.5f);  // the pop-ups rise as they fade
  }
}

TEST_F(GameSceneLayoutTest, TheTapHandStaysClearOfTheTapLabel) {
  Engine::Get().LoadSceneNow("GameScene");
  Frames(2);
  EXPECT_EQ(Overlap(RectOf("TapHand"), RectOf("TapLabel")), 0);
}

TEST_F(GameSceneLayoutTest, TheTutorialArrowsStayUnderThePanelsAndMessagesOpenedOverThem) {
  Engine::Get().LoadSceneNow("GameScene");
  RunFor(2);
  // The first arrow, over the bottom bar's Eggs button, under every panel the bottom bar opens.
  const std::pair<const char*, const char*> panels[] = {
      {"PetsButt", "PetsScrollView"}, {"LevelButt", "RebirthsPanel"},    {"ScratchPanelButt", "ScratchPanel"},
      {"StoreButt", "StorePanel"},    {"SettingsButt", "SettingsPanel"}, {"BoardButt", "LeaderBoardPanel"}};
  for (const auto& [opener, panel] : panels) {
    SCOPED_TRACE(panel);
    Click(opener);
    ExpectUnder("TutorialArrow1", panel);
    Engine::Get().activeScene()->FindIncludingInactive(panel)->SetActive(false);
  }
  // The third arrow, at the egg panel's close control, under the message opened in that panel.
  Click("EggsButt");
  Click("BuyButt");
  RunFor(8);
  Click("BuyButt");
  ExpectUnder("TutorialArrow3", "PanelNoEngouchCoins");
  ExpectUnder("EggsCard", "TutorialArrow3");
}

}  // namespace
}  // namespace hatchery
