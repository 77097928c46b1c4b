#pragma once
#include <string>

#include "platform/ads/TestEngineAdService.h"
#include "platform/ads/TestMediationNetwork.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace hatchery::test {

// The game scene's scratch panel with its rewarded-video buttons and the ads object, built and wired as
// the scene builds them, beside the game manager whose scratch button it carries. Test ads last 1 s.
class VideoPanelTest : public EngineTest {
 protected:
  void SetUp() override;
  // Builds the scene and runs its first frame (the starts); the state is what the test set before.
  void Build();
  // Shows the panel as the bottom bar does.
  void Open();
  // A click as a player makes it: false when the control is not on show or cannot be pressed.
  static bool Click(const std::string& name);
  static bool Shown(const std::string& name);
  static std::string TextOf(const std::string& name) { return ComponentOf<Text>(name).text; }
  // The topmost video button on show (the highlighted one, the mediation one, the engine maker's one).
  static std::string VideoButton();
  // The network of the test ad on screen, "" when none is.
  static std::string AdOnScreen();
  // Clicks the control, lets the test ad run and ends it with its close control (or "TestAdSkip").
  void Watch(const std::string& control, const std::string& end = "TestAdClose");

  static ads::TestMediationNetwork& Mediation();
  static ads::TestEngineAdService& EngineAds();
};

}  // namespace hatchery::test
