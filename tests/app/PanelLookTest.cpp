// How the panels sit over the world, read from screenshots of the real window at 540 x 960.
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using PanelLookTest = ProgramFixture;

TEST_F(PanelLookTest, AnOpenPanelIsAnOpaqueCardOverTheDimmedWorld) {
  const auto world = folder / "world.png", level = folder / "level.png";
  const ProgramRun run = Script("wait 2\nscreenshot " + world.string() +
                                "\nclick LevelButt\nwait 0.5\nscreenshot " + level.string());
  ASSERT_EQ(Failures(run), std::vector<std::string>{}) << run.output;
  // Left of the level-up button (hidden while it cannot be paid) the card lies over the income bar, its
  // coins bar and the playing pets: nothing of them shows through.
  EXPECT_EQ(ColoursIn(level, 40, 630, 100, 70).size(), 1u);
  // Beside the card, the world is dimmed (down to the bottom bar, which stands above the banner).
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{8, 300}, {532, 200}, {10, 700}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_LT(Brightness(level, x, y), Brightness(world, x, y) / 2);
  }
}

TEST_F(PanelLookTest, TheLevelPanelsCoinBarShowsItsNumbersLikeItsExpBar) {
  const ProgramRun run = Script(
      "wait 2\nclick LevelButt\nwait 0.3\n"
      "expect-text LvLCoinsText 10,000/6.00M\nexpect-drawn LvLCoinsText\nexpect-drawn txEXP");
  ExpectPassed(run);
}

}  // namespace
}  // namespace hatchery::test
