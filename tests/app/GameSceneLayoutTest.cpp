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

}  // namespace
}  // namespace hatchery
