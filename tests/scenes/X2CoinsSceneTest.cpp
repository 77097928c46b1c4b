// The doubled offline coins in the real "GameScene": the offline panel's doubling control starts the
// offer, whose countdown runs to "X"; the mobile ad network's video during it, or the close after its
// end, doubles the coins, and only once.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "platform/ads/MobileAdNetwork.h"
#include "platform/ads/TestMobileAdNetwork.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Text.h"
#include "rewards/AdmobManager.h"

namespace hatchery {
namespace {

class X2CoinsSceneTest : public test::GameSceneFixture {
 protected:
  // The scene once the offline earnings have put 1,500,000 coins on the offline panel. They are paid
  // once the time script has answered (for this new player, nothing: it has no earlier visit).
  void OpenWithOfflineCoins() {
    Open();
    ASSERT_TRUE(FramesUntil([] { return GetCurrentTime::HasDate(); }));
    RunFor(2);
    VarCntrl::OfflineCoins = 1500000;
    Object("OfflineTimePanel").SetActive(true);
    ComponentOf<Text>("TxOfflineCoins").text = "1.50M";
  }
  static std::string TextOf(const std::string& name) { return ComponentOf<Text>(name).text; }
  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
  static std::string AdOnScreen() { return Shown("TestAdKind") ? TextOf("TestAdKind") : ""; }
  static ads::TestMobileAdNetwork& Network() {
    return dynamic_cast<ads::TestMobileAdNetwork&>(ads::MobileAdNetwork::Instance());
  }
  void ExpectDoubledOnce() {
    EXPECT_EQ(VarCntrl::OfflineCoins, 3000000);
    EXPECT_EQ(TextOf("TxOfflineCoins"), "3.00M");
    EXPECT_TRUE(Shown("ObjTxX2"));
  }
};

TEST_F(X2CoinsSceneTest, WithoutAVideoTheOfferCountsDownToXAndItsCloseDoublesTheCoins) {
  Configuration::Set("TestAds.MobileAds.Fill", "false");
  OpenWithOfflineCoins();
  EXPECT_EQ(TextOf("Txx2CoinsVideoCountdown"), "5");
  GameManager::timer = 10;
  Click("X2CoinsButt");
  EXPECT_FALSE(Shown("X2CoinsButt")) << "pressed once";
  ASSERT_TRUE(Shown("x2VideoPanel"));
  EXPECT_EQ(TextOf("Txx2CoinsVideoCountdown"), "4");
  EXPECT_LT(GameManager::timer, 0.5f) << "no interstitial during the offer";
  EXPECT_TRUE(AdmobManager::canShowRewardedVideo);
  for (const char* next : {"3", "2", "1"}) {
    SCOPED_TRACE(next);
    Click("X2VideoClose");
    EXPECT_TRUE(Shown("x2VideoPanel")) << "the close does nothing while the countdown runs";
    EXPECT_EQ(VarCntrl::OfflineCoins, 1500000);
    RunFor(0.5f);
    EXPECT_NE(TextOf("Txx2CoinsVideoCountdown"), next) << "a second apart";
    GameManager::timer = 10;
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Txx2CoinsVideoCountdown"), next);
    EXPECT_LT(GameManager::timer, 0.5f);
  }
  GameManager::timer = 10;
  RunFor(1);
  EXPECT_EQ(TextOf("Txx2CoinsVideoCountdown"), "X");
  EXPECT_EQ(TextOf("TxLoadingvideo"), "Video Not found \n You got x2 anyway.");
  EXPECT_FALSE(AdmobManager::canShowRewardedVideo);
  EXPECT_GE(GameManager::timer, 10) << "the last step leaves the idle timer";
  RunFor(2);
  EXPECT_EQ(TextOf("Txx2CoinsVideoCountdown"), "X") << "the countdown has ended";
  EXPECT_EQ(VarCntrl::OfflineCoins, 1500000);

  Click("X2VideoClose");
  EXPECT_FALSE(Shown("x2VideoPanel"));
  ExpectDoubledOnce();
  ComponentOf<GameManager>("GameManager").CloseX2VideoPanel();
  ExpectDoubledOnce();
  Click("CollectOfflineButt");
  EXPECT_EQ(VarCntrl::Coins, 10000 + 3000000);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The video shows at once while one is loaded, and hides the offer; what it gives arrives on the
// network's own thread and is applied by the next frame.
TEST_F(X2CoinsSceneTest, AVideoDuringTheOfferDoublesTheCoinsOnceASkippedOneNot) {
  struct Case {
    const char* end;
    bool doubles;
  };
  for (const Case c : {Case{"TestAdClose", true}, Case{"TestAdSkip", false}}) {
    SCOPED_TRACE(c.end);
    TearDown();
    SetUp();
    OpenWithOfflineCoins();
    Click("X2CoinsButt");
    EXPECT_EQ(AdOnScreen(), "Rewarded video \u00b7 mobile ad network");
    EXPECT_FALSE(Shown("x2VideoPanel"));
    if (c.doubles) RunFor(5);
    Click(c.end);
    ASSERT_TRUE(Network().WaitForRewards());
    Frames(1);
    if (c.doubles) {
      ExpectDoubledOnce();
    } else {
      EXPECT_EQ(VarCntrl::OfflineCoins, 1500000);
    }
    // The countdown runs on to its end; no second video is shown meanwhile, and no control of the
    // offer is left to double the coins.
    ads::MobileAdNetwork::Instance().RewardedVideo().LoadAd(ads::AdRequest{},
                                                            Configuration::Get("MobileAdsRewardedUnit"));
    RunFor(6);
    EXPECT_EQ(TextOf("Txx2CoinsVideoCountdown"), "X");
    EXPECT_EQ(AdOnScreen(), "");
    EXPECT_FALSE(Shown("x2VideoPanel"));
    EXPECT_FALSE(Shown("X2CoinsButt"));
    EXPECT_EQ(VarCntrl::OfflineCoins, c.doubles ? 3000000 : 1500000);
  }
}

// Should the close be reached after a video's reward, or a second video's reward arrive, the coins
// stay doubled once.
TEST_F(X2CoinsSceneTest, NeitherTheCloseAfterARewardNorASecondRewardDoublesAgain) {
  OpenWithOfflineCoins();
  Click("X2CoinsButt");
  RunFor(5);
  Click("TestAdClose");
  ASSERT_TRUE(Network().WaitForRewards());
  Frames(1);
  ExpectDoubledOnce();
  RunFor(6);
  ASSERT_EQ(TextOf("Txx2CoinsVideoCountdown"), "X");
  ComponentOf<GameManager>("GameManager").CloseX2VideoPanel();
  ExpectDoubledOnce();

  auto& video = ads::MobileAdNetwork::Instance().RewardedVideo();
  ComponentOf<AdmobManager>("Ads").ReqViD();
  RunFor(1.1f);
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  RunFor(5);
  Click("TestAdClose");
  ASSERT_TRUE(Network().WaitForRewards());
  Frames(2);
  ExpectDoubledOnce();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
