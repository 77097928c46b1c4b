// The egg panel as a player sees it, driven by test scripts in the real window.
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using EggsPanelScriptTest = ProgramFixture;

TEST_F(EggsPanelScriptTest, PriceFollowsTheThreeEggBoost) {
  const ProgramRun run = Script(
      "wait 2\nclick EggsButt\nwait 0.3\nexpect-text TxEggPrice 6,000\n"
      "click Toggle3EggOpen\nwait 0.3\nexpect-text TxEggPrice 18,000\n"
      "click Toggle3EggOpen\nwait 0.3\nexpect-text TxEggPrice 6,000");
  ExpectPassed(run);
}

TEST_F(EggsPanelScriptTest, LevelPanelOfTheLastEggHasNoRightArrow) {
  std::string toLastEgg = "wait 2\nclick EggsButt\nclick RightButton\nwait 0.2\n";
  for (int egg = 2; egg <= 9; ++egg) toLastEgg += "click ReqLvLRight\n";
  const ProgramRun run =
      Script(toLastEgg +
             "wait 0.2\nexpect-text TextReqLVL 10\n"
             "expect-hidden ReqLvLRight\nexpect-hidden RightButton\nexpect-active ReqLvLLeft\n"
             "click ReqLvLLeft\nwait 0.2\nexpect-text TextReqLVL 9\nexpect-active ReqLvLRight");
  ExpectPassed(run);
}

TEST_F(EggsPanelScriptTest, NoRawEggIndexAndNoEmptyTickBoxes) {
  const ProgramRun run = Script(
      "wait 2\nclick EggsButt\nwait 0.3\n"
      // The egg switch still writes the index; the title names the egg.
      "expect-text TextCurrentEgg 0\nexpect-not-drawn TextCurrentEgg\nexpect-drawn EggsTitle\n"
      // A boost that is off draws no tick box over its picture; one that is on is ticked.
      "expect-not-drawn Toggle3EggOpen\nexpect-not-drawn ToggleVIPCard\n"
      "click Toggle3EggOpen\nwait 0.2\nexpect-drawn Toggle3EggOpen");
  ExpectPassed(run);
}

TEST_F(EggsPanelScriptTest, BoostTilesShowTheirPicturesFromTheStartAndThroughAHatch) {
  const ProgramRun run = Script(
      "wait 2\nclick EggsButt\nwait 0.3\n"
      // The cards show the first egg's pets before any arrow is pressed, not an empty ring.
      "expect-sprite LegendaryImage Flower\nexpect-sprite MythicImage LakeFlower\n"
      "expect-sprite VIPImage SunFlowerYellow\n"
      // A hatch takes the toggles away, not the pictures on the tiles.
      "click BuyButt\nwait 1\nexpect-hidden Toggle3EggOpen\n"
      "expect-drawn Toggle3EggOpenIcon\nexpect-drawn ToggleVIPCardIcon\nexpect-drawn VIPImage");
  ExpectPassed(run);
}

}  // namespace
}  // namespace hatchery::test
