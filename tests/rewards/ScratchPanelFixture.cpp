/*
 * Loads the scratch panel into a scene of its own and plays it through its buttons, with one frame
 * run after each click. Build() has to come before Open(), which uses the panel pointer set there,
 * and each further Build() replaces both pointers.
 */
#include "ScratchPanelFixture.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "pets/SlotsManager.h"
#include "platform/ui/Button.h"
#include "scenes/GameSceneParts.h"
#include "scenes/ScratchPanelBindings.h"

namespace hatchery::test {

void ScratchPanelTest::Build() {
  LoadScene("ScratchPanel", [](Scene& s) {
    BuildPanelAndManager(s);
    scenes::Wire(s, scenes::ScratchPanelBindings());
  });
  panel = &Object("ScratchPanel").RequireComponent<sScratchPanel>();
  board = &Object("RewardBoard").RequireComponent<ObjReward>();
}

void ScratchPanelTest::BuildPanelAndManager(Scene& s) {
  scenes::GameSceneParts parts;
  parts.scene = &s;
  scenes::BuildScratchPanel(parts);
  // The scratch button's mode switch is the game manager's; it runs nothing else here.
  auto& gm = s.CreateObject("GameManager").AddComponent<GameManager>();
  gm.StartingPanel = &s.CreateObject("StartingPanel");
  gm.SetEnabled(false);
}

void ScratchPanelTest::Open() {
  Object("ScratchPanel").SetActive(true);
  // The opening work runs before the frame, so the components' first frame already sees its
  // results.
  panel->setSecondes();
  Frames(1);
}

void ScratchPanelTest::Click(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name << " is not on show";
  EXPECT_TRUE(object->RequireComponent<Button>().Click()) << name;
  Frames(1);
}

void ScratchPanelTest::Scratch(int cell) {
  if (SlotsManager::MouseStats != "Scratching") Click("ScratchButt");
  ASSERT_EQ(SlotsManager::MouseStats, "Scratching");
  Click(Cover(cell));
}

void ScratchPanelTest::KnowTheTime() {
  GetCurrentTime::Y = 2021;
  GetCurrentTime::M = 3;
  GetCurrentTime::D = 5;
}

void ScratchPanelTest::TearDown() {
  // With position 0, rfind matches only at the start of a line, so an "E " further inside a
  // message does not count as an error.
  for (const std::string& line : log) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
  EngineTest::TearDown();
}

}  // namespace hatchery::test
