/*
 * Builds the egg panel from the game's own scene parts and bindings and offers helpers for a full
 * hatch and a chosen roll. Build must run before a test uses shop or boosts.
 */
#include "EggPanelFixture.h"

#include "platform/system/Random.h"
#include "scenes/ClosesAfterStart.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::test {

void EggPanelTest::Build(bool withBoosts) {
  LoadScene("EggPanel", [](Scene& s) {
    scenes::GameSceneParts parts;
    parts.scene = &s;
    scenes::BuildEggsPanel(parts);
    scenes::Wire(s, scenes::GameSceneSection("EggsBuyPanel"));
    // Open from the start, as if the bottom bar opened it at once.
    parts.eggsPanel->RequireComponent<scenes::ClosesAfterStart>().SetEnabled(false);
  });
  GameObject& panel = Object("EggsBuyPanel");
  shop = &panel.RequireComponent<sEggsBuyButt>();
  boosts = &panel.RequireComponent<Boosts>();
  // Disabled before the first step, so neither component gets a frame in which to write labels or
  // switches.
  if (!withBoosts) {
    boosts->SetEnabled(false);
    panel.RequireComponent<TxAvaiable3EggsToOpen>().SetEnabled(false);
    boosts = nullptr;
  }
  Steps(1);
}

void EggPanelTest::TearDown() {
  for (const std::string& line : log) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
  EngineTest::TearDown();
}

void EggPanelTest::BuyAndHatch() {
  shop->OnClick();
  Steps(261);
}

void EggPanelTest::SeedForRoll(int code) {
  for (std::uint32_t seed = 1;; ++seed) {
    Random::InitState(seed);
    if (Random::Range(1, 20) == code) {
      // Testing the seed used up its first draw, so it is set again.
      Random::InitState(seed);
      return;
    }
  }
}

}  // namespace hatchery::test
