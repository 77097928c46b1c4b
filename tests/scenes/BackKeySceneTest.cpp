// The back key in the real "GameScene": every panel of its list closes, nothing else changes, and the
// game goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/DeviceBackButton.h"
#include "platform/engine/Input.h"
#include "scenes/BackKeyPanels.h"
#include "scenes/OverlayPanelRoot.h"

namespace hatchery {
namespace {

using BackKeySceneTest = test::GameSceneFixture;

TEST_F(BackKeySceneTest, TheBackKeyClosesEachPanelOfItsListAndNothingElse) {
  Open();
  RunFor(2);
  auto& back = ComponentOf<DeviceBackButton>("DeviceBackButton");
  for (const scenes::BackKeyPanel& entry : scenes::BackKeyPanels()) {
    SCOPED_TRACE(entry.object);
    GameObject& panel = Object(entry.object);
    EXPECT_EQ(back.*entry.field, &panel);
    EXPECT_NE(panel.GetComponent<scenes::OverlayPanelRoot>(), nullptr) << "a panel over the world";
    panel.SetActive(true);
    GameObject& other = Object("ShinyPanel");  // a panel inside a panel stays as it is
    other.SetActive(true);
    Input::PressBackKey();
    Frames(1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(other.activeSelf());
    other.SetActive(false);
  }
  // With every panel closed the key changes nothing, and the game goes on.
  Input::PressBackKey();
  Frames(1);
  EXPECT_NE(GameObject::Find("BottomBar"), nullptr);
  EXPECT_NE(GameObject::Find("TapButton"), nullptr);
  EXPECT_EQ(Engine::Get().activeScene()->name(), "GameScene");
  Click("PetsButt");
  EXPECT_NE(GameObject::Find("PetsScrollView"), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
