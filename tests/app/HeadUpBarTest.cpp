// The head-up bar in the real window: its counters stay apart as the amounts grow.
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using HeadUpBarTest = ProgramFixture;

TEST_F(HeadUpBarTest, ThousandsOfGemsStayClearOfTheMultiplierAndTheCoins) {
  // 1,000 gems from the store, at the default window and at the smallest one.
  const std::string script =
      "wait 2\nclick StoreButt\nwait 0.3\nclick BuyGems1000\nwait 0.5\nclick TestPaymentPay\nwait 1.5\n"
      "click CollectGemsButt\nwait 0.3\nclick StoreClose\nwait 0.3\nexpect-text TextReCoins 1,000\n"
      "expect-apart TextReCoins TxRebirthsX\nexpect-apart TextCoins TextReCoins\n"
      "expect-apart TextRebirths TextTrophys\n";
  for (const char* window : {"540x960", "405x720"}) {
    SCOPED_TRACE(window);
    ExpectPassed(Script(script, window));
  }
}

}  // namespace
}  // namespace hatchery::test
