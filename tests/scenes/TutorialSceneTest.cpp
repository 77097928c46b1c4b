// The tutorial in the real "GameScene": a new player's arrows beside the controls they point at, passed
// by clicking those controls, the flag in the player record; and the camera fit under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/Tutorial.h"
#include "core/VarCntrl.h"
#include "online/PlayerData.h"
#include "pets/Pets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Image.h"
#include "platform/web/Record.h"

namespace hatchery {
namespace {

struct Rect {
  float x, y, w, h;
};

// Where the window draws an object: world objects through the camera, UI ones by their positions.
Rect CanvasRect(const GameObject& o, bool world) {
  const Vector3 p = o.WorldPosition();
  if (!world) return {p.x, p.y, o.transform.size.x, o.transform.size.y};
  const float ppu = (Screen::height / 2.0f) / Camera::orthographicSize;
  const float w = o.transform.size.x * ppu, h = o.transform.size.y * ppu;
  return {Screen::width / 2.0f + (p.x - Camera::position.x) * ppu - w / 2,
          Screen::height / 2.0f - (p.y - Camera::position.y) * ppu - h / 2, w, h};
}

// The gap between two rectangles on the canvas; negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
  const float dx = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
  const float dy = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
  return std::max(dx, dy);
}

class TutorialSceneTest : public test::GameSceneFixture {
 protected:
  std::vector<int> ShownArrows() const {
    std::vector<int> out;
    for (int k = 1; k <= 8; ++k)
      if (GameObject::Find("TutorialArrow" + std::to_string(k))) out.push_back(k);
    return out;
  }
  // Over one whole bob, arrow k comes close to what it points at and never covers it.
  void ExpectPointsAt(int k, const std::string& target) {
    SCOPED_TRACE("arrow " + std::to_string(k) + " at " + target);
    ASSERT_EQ(ShownArrows(), std::vector<int>{k});
    const GameObject& arrow = Object("TutorialArrow" + std::to_string(k));
    float nearest = 1e9f, farthest = -1e9f;
    for (int step = 0; step < Tutorial::kCycle; ++step) {
      Frames(1, 0.02f);
      const float gap = Gap(CanvasRect(arrow, true), CanvasRect(Object(target), false));
      nearest = std::min(nearest, gap);
      farthest = std::max(farthest, gap);
    }
    EXPECT_GE(nearest, 0) << "the arrow covers its target";
    EXPECT_LE(nearest, 20) << "the arrow never comes near its target";
    EXPECT_LE(farthest, 220);
  }
};

TEST_F(TutorialSceneTest, ANewPlayerIsLedThroughTheEightArrowsByTheControlsTheyPointAt) {
  Open();
  RunFor(2);
  ASSERT_NE(GameObject::Find("TutorialPanel"), nullptr);
  ExpectPointsAt(1, "EggsButt");
  Click("EggsButt");
  ExpectPointsAt(2, "BuyButt");
  Click("BuyButt");
  EXPECT_FALSE(VarCntrl::tutorial);
  EXPECT_NE(WriteRecord(PlayerData()).find("\"TTutorial\":false"), std::string::npos)
      << "the cleared flag goes into the player record";
  RunFor(4.8f);
  EXPECT_EQ(ShownArrows(), std::vector<int>{}) << "a pause of 5 s without an arrow";
  RunFor(0.3f);
  ExpectPointsAt(3, "EggsClose");
  RunFor(1);          // the hatch ends
  Click("PetsButt");  // not the control arrow 3 points at: nothing passes
  EXPECT_EQ(std::vector<int>{}, ShownArrows()) << "arrow 3 hides with the egg panel";
  Click("EggsButt");
  Click("EggsClose");
  ExpectPointsAt(4, "PetsButt");
  Click("PetsButt");
  ExpectPointsAt(5, "Slot0");
  Click("Slot0");
  ExpectPointsAt(6, "EquipButt");
  Click("EquipButt");
  EXPECT_TRUE(Pets::oEqupied[0]);
  ExpectPointsAt(7, "PetsClose");
  Click("PetsClose");
  ExpectPointsAt(8, "TapHand");
  Click("TapButton");
  EXPECT_EQ(ShownArrows(), std::vector<int>{});
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TutorialSceneTest, APlayerPastTheSecondArrowSeesNoTutorial) {
  VarCntrl::tutorial = false;
  Open();
  RunFor(2);
  EXPECT_EQ(GameObject::Find("TutorialPanel"), nullptr);
  Click("EggsButt");
  Click("BuyButt");
  RunFor(8);
  Click("EggsClose");
  EXPECT_EQ(ShownArrows(), std::vector<int>{});
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TutorialSceneTest, TheCameraShowsTheWorldBackgroundAcrossTheCanvas) {
  Open();
  Frames(1);
  const GameObject& background = Object("WorldBG");
  const Rect drawn = CanvasRect(background, true);
  EXPECT_NEAR(drawn.x, 0, 0.01);
  EXPECT_NEAR(drawn.w, 1080, 0.01);
  EXPECT_NEAR(drawn.y, 140, 0.01) << "between the head-up bar and the income bar";
  EXPECT_NEAR(drawn.h, 1110, 0.01);
  EXPECT_EQ(background.GetComponent<SpriteRenderer>()->sprite.name, "WorldBG0");
  // The world's wandering pets and the streak bubble are placed in these units: 0.1 of them is
  // nearly eight canvas pixels.
  EXPECT_NEAR(0.1f * (Screen::height / 2.0f) / Camera::orthographicSize, 7.71, 0.01);
}

}  // namespace
}  // namespace hatchery
