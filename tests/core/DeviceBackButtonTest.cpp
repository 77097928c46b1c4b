// The back key on a small scene with the nine panels: it closes them all, in its order, and nothing else.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/DeviceBackButton.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// Notes when its panel closes.
struct Closing : Component {
  std::vector<std::string>* closed = nullptr;
  void OnDisable() override { closed->push_back(gameObject().name()); }
};

class DeviceBackButtonTest : public test::EngineTest {
 protected:
  // The nine panels, named like the fields, all open; `unset` names one the scene leaves out.
  void Build(const std::string& unset = "") {
    LoadScene("Back", [&](Scene& s) {
      back = &s.CreateObject("Back").AddComponent<DeviceBackButton>();
      const std::array<std::pair<const char*, GameObject**>, 9> fields = {{
          {"PetsPanel", &back->PetsPanel},
          {"RebirthsPanel", &back->RebirthsPanel},
          {"StorePanel", &back->StorePanel},
          {"SettingsPanel", &back->SettingsPanel},
          {"EggsBuyPanel", &back->EggsBuyPanel},
          {"ScratchPanel", &back->ScratchPanel},
          {"GamesPanel", &back->GamesPanel},
          {"LeaderBoardPanel", &back->LeaderBoardPanel},
          {"BoostsPanel", &back->BoostsPanel},
      }};
      for (const auto& [name, field] : fields) {
        GameObject& panel = s.CreateObject(name);
        panel.AddComponent<Closing>().closed = &closed;
        if (name != unset) *field = &panel;
      }
      s.CreateObject("World").AddComponent<Closing>().closed = &closed;
    });
    Frames(1);
  }

  DeviceBackButton* back = nullptr;
  std::vector<std::string> closed;
};

TEST_F(DeviceBackButtonTest, TheBackKeyClosesTheNinePanelsInItsOrder) {
  Build();
  Frames(5);
  EXPECT_EQ(closed, std::vector<std::string>{}) << "nothing closes without the key";
  Input::PressBackKey();
  Frames(1);
  EXPECT_EQ(closed, (std::vector<std::string>{"BoostsPanel", "PetsPanel", "RebirthsPanel", "StorePanel",
                                              "SettingsPanel", "EggsBuyPanel", "ScratchPanel", "GamesPanel",
                                              "LeaderBoardPanel"}));
  EXPECT_TRUE(Object("World").activeSelf());
  EXPECT_EQ(Engine::Get().activeScene()->name(), "Back");

  // With every panel closed the key changes nothing, and the game goes on.
  closed.clear();
  Input::PressBackKey();
  Frames(3);
  EXPECT_EQ(closed, std::vector<std::string>{});
  EXPECT_EQ(Engine::Get().activeScene()->name(), "Back");
}

TEST_F(DeviceBackButtonTest, APanelTheSceneDoesNotHaveIsPassedOver) {
  Build("BoostsPanel");
  Input::PressBackKey();
  Frames(1);
  EXPECT_EQ(closed.size(), 8u);
  EXPECT_TRUE(Object("BoostsPanel").activeSelf());
  EXPECT_FALSE(LogContains("E "));
}

}  // namespace
}  // namespace hatchery
