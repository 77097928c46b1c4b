// The store in the real window: opened from the bottom bar, a gem pack paid in the test payment,
// collected on the success panel, and a boost pack bought with the gems, all through the mouse's hit
// test at the smallest window.
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using StoreWindowTest = ProgramFixture;

TEST_F(StoreWindowTest, APlayerBuysGemsCollectsThemAndSpendsThemOnABoostPack) {
  const auto store = folder / "store.png";
  const auto success = folder / "success.png";
  const auto script = folder / "store.txt";
  std::ofstream(script) << "wait 2\n"
                           "click StoreButt\n"
                           "wait 0.3\n"
                           "expect-active StorePanel\n"
                           "expect-text Price100 5\n"
                           "expect-min-text 14\n"
                           "screenshot "
                        << store.string()
                        << "\n"
                           "click BuyGems250\n"
                           "wait 0.3\n"
                           "expect-text TestPaymentPrice 32,99 USD\n"
                           "click TestPaymentPay\n"
                           "wait 0.3\n"
                           "expect-active SuccessfulPurchasePanel\n"
                           "expect-text TxPurchaseAmount 250\n"
                           "expect-min-text 14\n"
                           "screenshot "
                        << success.string()
                        << "\n"
                           "click BuyGems10\n"
                           "click CollectGemsButt\n"
                           "wait 0.3\n"
                           "expect-hidden SuccessfulPurchasePanel\n"
                           "expect-text TextReCoins 250\n"
                           "click TabFastOpen\n"
                           "click BuyBoost450\n"
                           "wait 0.3\n"
                           "expect-text TextReCoins 238\n"
                           "click StoreClose\n"
                           "wait 0.3\n"
                           "expect-hidden StorePanel\n"
                           "quit\n";
  const ProgramRun run =
      Hatchery({"--scene", "GameScene", "--window", "540x960", "--script", script.string()});
  ASSERT_FALSE(run.timedOut) << run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    // Expected: the click that the success panel covers. The head-up level caption under the dim
    // layer is not the store's.
    if (line.starts_with("script: FAIL")) {
      EXPECT_TRUE(line.starts_with("script: FAIL click BuyGems10: the pointer would reach") ||
                  line.starts_with("script: FAIL expect-min-text 14"))
          << line;
    }
    if (line.starts_with("script: small label")) {
      EXPECT_TRUE(line.starts_with("script: small label TxLvLCaption ")) << line;
    }
  }
  EXPECT_NE(run.output.find("script: FAIL click BuyGems10"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("script: ok expect-text TextReCoins 238"), std::string::npos) << run.output;
  EXPECT_GT(Inspect(store).colours, 50u);
  EXPECT_GT(Inspect(success).colours, 50u);
}

}  // namespace
}  // namespace hatchery::test
