// Every label stays readable: no text drawn below 14 pixels at 540 x 960, nor below 10 pixels at the
// smallest window and at a landscape window of its height.
#include <fstream>
#include <ostream>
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
  // At the smallest window the smallest labels fall below 14 pixels; at the full canvas nothing does.
  const ProgramRun smallest =
      Hatchery({"--scene", "GameScene", "--window", "405x720", "--script", script.string()});
  EXPECT_EQ(smallest.status, 1) << smallest.output;
  EXPECT_TRUE(SmallLabels(smallest).count("PlayingPetsTitle")) << smallest.output;
  EXPECT_FALSE(SmallLabels(smallest).count("TextCoins")) << smallest.output;
  EXPECT_NE(smallest.output.find("script: FAIL expect-min-text 14"), std::string::npos) << smallest.output;
  const ProgramRun full =
      Hatchery({"--scene", "GameScene", "--window", "1080x1920", "--script", script.string()}, "1200x2000");
  EXPECT_EQ(full.status, 0) << full.output;
  EXPECT_TRUE(SmallLabels(full).empty()) << full.output;
}

// Opens every panel and pop-up of the game scene and checks the labels' size in each.
std::string PanelTour(int pixels) {
  const std::string check = "expect-min-text " + std::to_string(pixels) + "\n";
  return "wait 2\n" + check + "click EggsButt\nwait 0.5\n" + check +
         "click BuyButt\nwait 8\nclick BuyButt\nwait 0.5\n" + check +
         "click PanelNoEngouchCoinsClose\nclick RightButton\nwait 0.5\n" + check +
         "click EggsClose\nclick PetsButt\nwait 0.5\nclick Slot0\nwait 0.3\n" + check +
         "click AddSlotButt\nwait 0.3\n" + check +
         "click AddEquipedClose\n"
         "click TrashButt\nwait 0.3\nclick Slot0\nwait 0.3\n" +
         check + "click PetsClose\nclick LevelButt\nwait 0.5\n" + check +
         "click RebirthsClose\n"
         "click ScratchPanelButt\nwait 8\n" +
         check + "click ScratchButt\nwait 0.3\n" + check +
         "click ScratchClose\n"
         "click SettingsButt\nwait 0.5\n" +
         check + "click SettingsClose\nclick BoardButt\nwait 1\n" + check +
         "click LeaderBoardClose\n"
         "click StoreButt\nwait 0.5\n" +
         check + "click BuyGems10\nwait 0.5\n" + check + "click TestPaymentPay\nwait 1.5\n" + check +
         "click CollectGemsButt\nwait 0.3\nclick StoreClose\n"
         "wait 0.3\n" +
         check + "quit\n";
}

struct Window {
  const char* size;
  int pixels;  // the smallest legible label there
};

void PrintTo(const Window& w, std::ostream* out) { *out << w.size; }

class PanelLabelSizeTest : public ProgramFixture, public ::testing::WithParamInterface<Window> {};

TEST_P(PanelLabelSizeTest, NoOtherLabelOfAPanelOrPopUpIsDrawnTooSmall) {
  const Window& w = GetParam();
  const ProgramRun run = Script(PanelTour(w.pixels), w.size);
  EXPECT_EQ(run.output.find("script: FAIL click"), std::string::npos) << run.output;
  EXPECT_EQ(SmallLabels(run), std::set<std::string>{})
      << "drawn below " << w.pixels << " px at " << w.size << "\n"
      << run.output;
}

// The default window, the smallest one and a landscape window of the smallest one's height.
INSTANTIATE_TEST_SUITE_P(Windows, PanelLabelSizeTest,
                         ::testing::Values(Window{"540x960", 14}, Window{"405x720", 10},
                                           Window{"1280x720", 10}),
                         [](const auto& info) { return std::string("W") + info.param.size; });

}  // namespace
}  // namespace hatchery::test
