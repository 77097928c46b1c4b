// The egg panel as a player sees it, driven by test scripts in the real window.
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using EggsPanelScriptTest = ProgramFixture;

TEST_F(EggsPanelScriptTest, PriceFollowsTheThreeEggBoost) {
  const ProgramRun run = Script(
      "wait 2\nclick EggsButt\nwait 0.3\nexpect-text TxEggPrice 6,000\n"
      "click Toggle3EggOpen\nwait 0.3\nexpect-text TxEggPrice 18,000\n"
      "click Toggle3EggOpen\nwait 0.3\nexpect-text TxEggPrice 6,000");
  EXPECT_EQ(Failures(run), std::vector<std::string>{}) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace hatchery::test
