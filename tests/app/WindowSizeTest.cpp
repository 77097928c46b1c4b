// The window's size: never smaller than 405 x 720, and a landscape window shows the portrait canvas
// between bars, as large as the window's height allows.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using WindowSizeTest = ProgramFixture;

// Every label of the last frame with its pixel size, from a check no label passes.
std::map<std::string, std::string> LabelPixels(const ProgramRun& run) {
  std::map<std::string, std::string> sizes;
  std::istringstream in(run.output);
  const std::string mark = "script: small label ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(mark, 0) != 0) continue;
    std::istringstream words(line.substr(mark.size()));
    std::string name, pixels;
    words >> name >> pixels;
    sizes[name] = pixels;
  }
  return sizes;
}

TEST_F(WindowSizeTest, TheWindowIsNeverSmallerThanTheMinimum) {
  for (const char* tooSmall : {"404x720", "405x719", "270x480"}) {
    const ProgramRun run = Hatchery({"--scene", "GameScene", "--window", tooSmall});
    EXPECT_EQ(run.status, 2) << tooSmall << "\n" << run.output;
    EXPECT_NE(run.output.find("--window needs WxH between 405x720"), std::string::npos) << run.output;
  }
  // Dragged smaller, the window stops at the minimum; there every label is still at least 10 pixels.
  const ProgramRun run = Script(
      "wait 1\nexpect-window 405x720\nresize 300x500\nwait 0.5\nexpect-window 405x720\n"
      "resize 200x900\nwait 0.5\nexpect-window 405x900\nresize 405x720\nwait 0.5\nexpect-min-text 10",
      "405x720");
  ExpectPassed(run);
}

TEST_F(WindowSizeTest, ALandscapeWindowIsLetterboxedAndItsLabelsKeepTheirHeight) {
  const auto shot = folder / "landscape.png";
  const std::string listAll = "wait 2\nexpect-min-text 1000\n";
  const ProgramRun portrait = Script(listAll, "405x720");
  const ProgramRun landscape = Script(listAll + "screenshot " + shot.string(), "1280x720");
  const auto portraitSizes = LabelPixels(portrait), landscapeSizes = LabelPixels(landscape);
  ASSERT_GT(portraitSizes.size(), 10u) << portrait.output;
  EXPECT_EQ(landscapeSizes, portraitSizes);
  EXPECT_EQ(portraitSizes.at("TextCoins"), "17");

  // The canvas, 405 pixels wide, in the middle; plain bars on both sides.
  const Picture p = Inspect(shot);
  ASSERT_EQ(p.w, 1280);
  ASSERT_EQ(p.h, 720);
  const std::set<std::uint32_t> bar = {0x12121C};
  EXPECT_EQ(ColoursIn(shot, 0, 0, 437, 720), bar);
  EXPECT_EQ(ColoursIn(shot, 843, 0, 437, 720), bar);
  EXPECT_GT(ColoursIn(shot, 437, 60, 405, 300).size(), 20u);  // the world
}

}  // namespace
}  // namespace hatchery::test
