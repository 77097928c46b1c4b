// Every label stays readable at the smallest window: no text drawn below 14 pixels at 540 x 960.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using LabelSizeTest = ProgramFixture;

// The names of the labels a run reported as drawn too small.
std::set<std::string> SmallLabels(const ProgramRun& run) {
  std::set<std::string> names;
  std::istringstream in(run.output);
  const std::string mark = "script: small label ";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(mark, 0) == 0)
      names.insert(line.substr(mark.size(), line.find(' ', mark.size()) - mark.size()));
  return names;
}

TEST_F(LabelSizeTest, TheCheckNamesTheLabelsDrawnTooSmallForTheWindow) {
  const auto script = folder / "check.txt";
  std::ofstream(script) << "wait 2\nexpect-min-text 14\nquit\n";
  // At a quarter of the canvas the head-up counters fall below 14 pixels; at the full canvas nothing does.
  const ProgramRun quarter =
      Hatchery({"--scene", "GameScene", "--window", "270x480", "--script", script.string()});
  EXPECT_EQ(quarter.status, 1) << quarter.output;
  EXPECT_TRUE(SmallLabels(quarter).count("TextCoins")) << quarter.output;
  EXPECT_NE(quarter.output.find("script: FAIL expect-min-text 14"), std::string::npos) << quarter.output;
  const ProgramRun full =
      Hatchery({"--scene", "GameScene", "--window", "1080x1920", "--script", script.string()}, "1200x2000");
  EXPECT_EQ(full.status, 0) << full.output;
  EXPECT_TRUE(SmallLabels(full).empty()) << full.output;
}

TEST_F(LabelSizeTest, NoOtherLabelIsBelowFourteenPixelsAtTheDefaultWindow) {
  const auto script = folder / "panels.txt";
  std::ofstream(script)
      << "wait 2\nexpect-min-text 14\n"
         "click EggsButt\nwait 0.5\nexpect-min-text 14\n"
         "click BuyButt\nwait 8\nclick BuyButt\nwait 0.5\nexpect-min-text 14\n"
         "click PanelNoEngouchCoinsClose\nclick RightButton\nwait 0.5\nexpect-min-text 14\n"
         "click EggsClose\nclick PetsButt\nwait 0.5\nclick Slot0\nwait 0.3\nexpect-min-text 14\n"
         "click AddSlotButt\nwait 0.3\nexpect-min-text 14\nclick AddEquipedClose\n"
         "click TrashButt\nwait 0.3\nclick Slot0\nwait 0.3\nexpect-min-text 14\n"
         "click PetsClose\nclick LevelButt\nwait 0.5\nexpect-min-text 14\nclick RebirthsClose\n"
         "click ScratchPanelButt\nwait 8\nexpect-min-text 14\nclick ScratchButt\nwait 0.3\n"
         "expect-min-text 14\nclick ScratchClose\n"
         "click SettingsButt\nwait 0.5\nexpect-min-text 14\nclick SettingsClose\n"
         "quit\n";
  const ProgramRun run =
      Hatchery({"--scene", "GameScene", "--window", "540x960", "--script", script.string()});
  EXPECT_EQ(run.output.find("script: FAIL click"), std::string::npos) << run.output;
  EXPECT_EQ(SmallLabels(run), std::set<std::string>{}) << "drawn below 14 px at 540 x 960\n" << run.output;
}

}  // namespace
}  // namespace hatchery::test
