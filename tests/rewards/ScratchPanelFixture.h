#pragma once
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ObjReward.h"
#include "rewards/RewardHider.h"
#include "rewards/sScratchPanel.h"
#include "support/EngineTest.h"

namespace hatchery::test {

// The game scene's scratch panel, built and wired as the scene builds it, beside the game manager
// whose scratch button it carries. Open() opens it as the bottom bar does.
class ScratchPanelTest : public EngineTest {
 public:
  // The panel as the scene builds it, beside the game manager whose scratch button it carries; unwired.
  static void BuildPanelAndManager(Scene& s);

 protected:
  void Build();
  // Shows the panel, runs its opening and the first frame (the starts).
  void Open();
  // A click as a player makes it: only on a control that is on show.
  void Click(const std::string& name);
  // Switches to the scratch mode with the scratch button and scratches the cell.
  void Scratch(int cell);
  // The server clock has answered, so the countdown stands for a time.
  static void KnowTheTime();
  // A complete panel logs no scene errors.
  void TearDown() override;

  std::string TextOf(const std::string& name) const { return Object(name).RequireComponent<Text>().text; }
  Image& ImageOf(const std::string& name) const { return Object(name).RequireComponent<Image>(); }
  static std::string Cover(int cell) { return "RewardHider" + std::to_string(cell); }

  sScratchPanel* panel = nullptr;
  ObjReward* board = nullptr;
};

}  // namespace hatchery::test
