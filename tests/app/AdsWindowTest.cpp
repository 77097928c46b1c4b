// The ads as a player meets them in the real window: the banner under the bottom bar, and a rewarded
// video watched from the scratch panel that gives the scratches to scratch with.
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using AdsWindowTest = ProgramFixture;

TEST_F(AdsWindowTest, APlayerWatchesAVideoFromTheScratchPanelAboveTheBannerAndScratchesWithIt) {
  for (const std::string window : {"540x960", "1080x1920"}) {
    SCOPED_TRACE(window);
    const ProgramRun run = Script(
        "wait 2\nexpect-active TestBanner\n"
        // The bottom bar stands above the banner, so its second row can be clicked.
        "click ScratchPanelButt\nwait 0.3\n"
        "expect-active ScratchButtRewardLite\nexpect-min-text 14\n"
        "click ScratchButtRewardLite\nwait 0.3\n"
        "expect-text TestAdKind Rewarded video \u00b7 mediation network\n"
        "wait 5\nclick TestAdClose\nwait 0.3\n"
        "expect-active VideoRewardDone\nexpect-text TxAvailableScratches 4\nexpect-min-text 14\n"
        "click VideoRewardDoneClose\n"
        "click ScratchButt\nclick RewardHider0\nwait 0.2\n"
        "expect-hidden RewardHider0\nexpect-text TxAvailableScratches 3",
        window);
    ExpectPassed(run);
  }
}

}  // namespace
}  // namespace hatchery::test
