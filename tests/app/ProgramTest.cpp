// The real program under a virtual X server, against real local services: screenshots and test scripts.
#include <fstream>
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using ProgramTest = ProgramFixture;

// No script tells the program to quit here: it has to write the picture and end by itself, or
// Spawn kills it and the status is -1.
TEST_F(ProgramTest, ScreenshotHasTheWindowSizeAndAPicture) {
  const auto shot = folder / "start.png";
  const ProgramRun run = Hatchery(
      {"--scene", "GameScene", "--window", "540x960", "--screenshot", shot.string(), "--after", "3"});
  ASSERT_EQ(run.status, 0) << run.output;
  // A missing file stops the test here, because Inspect would only report a picture of size 0 x 0.
  ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
  const Picture p = Inspect(shot);
  EXPECT_EQ(p.w, 540);
  EXPECT_EQ(p.h, 960);
  EXPECT_GT(p.colours, 50u) << "the screenshot is (nearly) one flat colour";
}

// Follows one egg from purchase to play: the coins drop to 4,000, the wait of 7 seconds covers the
// hatching, and the pet then fills the first slot while the second still shows Unknow. Equipping
// it has to change both the count and the first playing pet's picture.
TEST_F(ProgramTest, ScriptBuysAndHatchesAnEggAndThePetShowsInTheGrid) {
  const auto script = folder / "hatch.txt";
  const auto shot = folder / "grid.png";
  std::ofstream(script) << "wait 2\n"
                           "expect-hidden StartingPanel\n"
                           "click EggsButt\n"
                           "wait 0.5\n"
                           "expect-text TxBuy Buy\n"
                           "click BuyButt\n"
                           "expect-text TextCoins 4,000\n"
                           "wait 7\n"
                           "click EggsClose\n"
                           "click PetsButt\n"
                           "wait 0.5\n"
                           "expect-sprite Pets0 !Unknow\n"
                           "expect-sprite Pets1 Unknow\n"
                           "expect-text TxAllPets 1/100\n"
                           "click Slot0\n"
                           "wait 0.2\n"
                           "click EquipButt\n"
                           "wait 0.2\n"
                           "expect-text TxEquipedPets 1/2\n"
                           "expect-sprite PetPlaying0 !Unknow\n"
                           "screenshot " +
                               shot.string() +
                               "\n"
                               "quit\n";
  const ProgramRun run =
      Hatchery({"--scene", "GameScene", "--window", "540x960", "--script", script.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  // The exit status and the absence of failures are checked separately, with the whole output as
  // the message, so a failed line can be read in the test's log.
  EXPECT_EQ(run.output.find("script: FAIL"), std::string::npos) << run.output;
  // A script that was never run would leave no failure either; this line proves that it got as far
  // as the grid.
  EXPECT_NE(run.output.find("script: ok expect-sprite Pets0 !Unknow"), std::string::npos) << run.output;
  // Inspect gives a width of 0 for a file that is missing or unreadable, so this also proves that
  // the screenshot was written.
  EXPECT_EQ(Inspect(shot).w, 540);
}

// The desktop program opens on a player without a name: the save button cycles, nothing is saved.
TEST_F(ProgramTest, TheSaveButtonCyclesInTheWindowAndANamelessPlayerSavesNothing) {
  // The cycle is followed from InSaveIMG, which shows at the start: 1.3 seconds after the first
  // click the success text and NormalSaveIMG are up, and 0.1 seconds after the second click
  // InSaveIMG is back and the text is gone.
  const ProgramRun run = Script(
      "wait 2\n"
      "expect-active InSaveIMG\n"
      "expect-hidden NormalSaveIMG\n"
      "click SaveButt\n"
      "wait 1.3\n"
      "expect-active TEXTSuccSAVE\n"
      "expect-min-text 14\n"
      "expect-active NormalSaveIMG\n"
      "click SaveButt\n"
      "wait 0.1\n"
      "expect-hidden TEXTSuccSAVE\n"
      "expect-active InSaveIMG");
  ExpectPassed(run);
  // The success text appears although nothing is saved, so the window cannot tell the difference;
  // the program's output has to show that no post was made.
  EXPECT_EQ(run.output.find("Post To Data Base"), std::string::npos) << run.output;
}

// A new player holds no scratch: the card opens, covered, and a click on a cell scratches nothing.
TEST_F(ProgramTest, ScriptOpensTheScratchCardFromTheBottomBar) {
  const auto script = folder / "scratch.txt";
  // The egg panel is opened first to show that opening the card closes it. With 0 scratches
  // available, the button keeps its label and the clicked cell keeps its cover, which is how a
  // refused scratch is seen.
  std::ofstream(script) << "wait 2\n"
                           "click EggsButt\n"
                           "click ScratchPanelButt\n"
                           "wait 0.5\n"
                           "expect-hidden EggsBuyPanel\n"
                           "expect-active ScratchPanel\n"
                           "expect-hidden ScratchResetPanel\n"
                           "expect-text TxReward0to16 0/16\n"
                           "expect-text TxAvailableScratches 0\n"
                           "click ScratchButt\n"
                           "expect-text TxScratchButt Scratch!\n"
                           "click RewardHider5\n"
                           "wait 0.2\n"
                           "expect-active RewardHider5\n"
                           "click ScratchClose\n"
                           "wait 0.2\n"
                           "expect-hidden ScratchPanel\n"
                           "quit\n";
  const ProgramRun run =
      Hatchery({"--scene", "GameScene", "--window", "540x960", "--script", script.string()});
  // Status 0 also means that the program reached the final quit and ended by itself, since a
  // killed run gives -1.
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("script: FAIL"), std::string::npos) << run.output;
}

// A failing line is the wanted result here, so ExpectPassed cannot be used: the test passes when
// the script reports the refused click.
TEST_F(ProgramTest, ScriptRefusesAClickOnACoveredControl) {
  const auto script = folder / "covered.txt";
  // While the egg panel is open, the income bar's tap control lies under its card.
  std::ofstream(script) << "wait 2\nclick EggsButt\nwait 0.3\nclick TapButton\nquit\n";
  const ProgramRun run = Hatchery({"--scene", "GameScene", "--script", script.string()});
  // The failed click shows in the exit status as 1, even though the script ends with quit. A
  // killed or crashed run would give -1 instead.
  EXPECT_EQ(run.status, 1) << run.output;
  // The text searched for stops before the name of the control on top, so the test does not depend
  // on which part of the panel covers the button.
  EXPECT_NE(run.output.find("script: FAIL click TapButton: the pointer would reach"), std::string::npos)
      << run.output;
}

// The arrows advance with the player's own clicks. Escape closes the egg panel without counting as
// its close button: the third arrow returns when the panel is opened again, and only the click on
// EggsClose brings the fourth.
TEST_F(ProgramTest, ANewPlayersArrowsFollowTheClicksAndEscapeClosesThePanelWithoutQuitting) {
  const auto script = folder / "tutorial.txt";
  // Of the two escapes in a row, the first closes the pets panel and the second comes with no
  // panel left open. The lines after them can pass only if the program is still running.
  std::ofstream(script) << "wait 2\n"
                           "expect-active TutorialArrow1\n"
                           "click EggsButt\n"
                           "wait 0.3\n"
                           "expect-hidden TutorialArrow1\n"
                           "expect-active TutorialArrow2\n"
                           "click BuyButt\n"
                           "expect-hidden TutorialArrow2\n"
                           "wait 5.5\n"
                           "expect-active TutorialArrow3\n"
                           "key escape\n"
                           "wait 0.3\n"
                           "expect-hidden EggsBuyPanel\n"
                           "expect-hidden TutorialArrow3\n"
                           "click PetsButt\n"
                           "wait 0.3\n"
                           "expect-active PetsScrollView\n"
                           "key escape\n"
                           "key escape\n"
                           "wait 0.3\n"
                           "expect-hidden PetsScrollView\n"
                           "click EggsButt\n"
                           "wait 0.3\n"
                           "expect-active TutorialArrow3\n"
                           "click EggsClose\n"
                           "wait 0.3\n"
                           "expect-active TutorialArrow4\n"
                           "quit\n";
  const ProgramRun run =
      Hatchery({"--scene", "GameScene", "--window", "540x960", "--script", script.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("script: FAIL"), std::string::npos) << run.output;
  // This is the last check before quit, so its ok line proves that the script ran to the end past
  // every escape.
  EXPECT_NE(run.output.find("script: ok expect-active TutorialArrow4"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace hatchery::test
