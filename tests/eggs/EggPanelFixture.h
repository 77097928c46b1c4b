#pragma once
#include <string>

#include "eggs/Boosts.h"
#include "eggs/TxAvaiable3EggsToOpen.h"
#include "eggs/sEggsBuyButt.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/EngineTest.h"

namespace hatchery::test {

// The game scene's egg panel, built and wired as the scene builds it, and open.
class EggPanelTest : public EngineTest {
 protected:
  sEggsBuyButt* shop = nullptr;
  Boosts* boosts = nullptr;

  // Builds the panel and runs its first frame (the start and one fixed step). Without boosts (the
  // boosts and their counter switched off) the price label and the switches are left to the test.
  void Build(bool withBoosts = true);
  // A complete panel logs no scene errors.
  void TearDown() override;

  Text& TextOf(const std::string& name) const { return Object(name).RequireComponent<Text>(); }
  Image& ImageOf(const std::string& name) const { return Object(name).RequireComponent<Image>(); }
  Toggle& ToggleOf(const std::string& name) const { return Object(name).RequireComponent<Toggle>(); }
  std::string BuyText() const { return TextOf("TxBuy").text; }

  // Exactly n fixed steps, one per frame.
  void Steps(int n) { Frames(n, 0.02f); }
  // Clicks buy and runs a whole hatch (261 steps).
  void BuyAndHatch();
  // Seeds the random source so that the next purchase rolls the given code (1 to 19).
  static void SeedForRoll(int code);
};

}  // namespace hatchery::test
