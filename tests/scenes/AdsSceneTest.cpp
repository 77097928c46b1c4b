// The ads in the real "GameScene": the interstitial an idle player sees, from whichever network has one,
// and the banner, with the bars at the bottom of the scene moved up above it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameSceneFixture.h"
#include "platform/ads/BannerArea.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Text.h"
#include "rewards/AdScript.h"
#include "rewards/AdmobManager.h"
#include "scenes/WorldUnits.h"

namespace hatchery {
namespace {

// The network of the test ad on screen, "" when none is.
std::string AdOnScreen() {
  GameObject* kind = GameObject::Find("TestAdKind");
  return kind ? kind->RequireComponent<Text>().text : "";
}

struct Idle {
  const char* name;
  bool mobileFills, mediationFills;
  const char* shows;
};
void PrintTo(const Idle& idle, std::ostream* out) { *out << idle.name; }

class IdleInterstitialTest : public test::GameSceneFixture, public testing::WithParamInterface<Idle> {};

TEST_P(IdleInterstitialTest, TwentyQuietSecondsShowTheInterstitialOfTheFirstNetworkThatHasOne) {
  Configuration::Set("TestAds.MobileAds.Fill", GetParam().mobileFills ? "true" : "false");
  Configuration::Set("TestAds.Mediation.Fill", GetParam().mediationFills ? "true" : "false");
  Open();
  RunFor(19.5f);
  EXPECT_EQ(AdOnScreen(), "");
  RunFor(1.0f);
  EXPECT_EQ(AdOnScreen(), GetParam().shows);
  EXPECT_FALSE(AdScript::CanSeeAd) << "the flag is spent, shown or not";
  EXPECT_EQ(LogContains("SHOW AD XXX"), GetParam().mobileFills);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    EachNetworkReadyOrNeither, IdleInterstitialTest,
    testing::Values(Idle{"Both", true, true, "Interstitial \u00b7 mobile ad network"},
                    Idle{"MobileOnly", true, false, "Interstitial \u00b7 mobile ad network"},
                    Idle{"MediationOnly", false, true, "Interstitial \u00b7 mediation network"},
                    Idle{"Neither", false, false, ""}),
    [](const testing::TestParamInfo<Idle>& info) { return std::string(info.param.name); });

using BannerSceneTest = test::GameSceneFixture;

TEST_F(BannerSceneTest, TheBottomBarsMoveUpAboveTheBannerWhileItIsShown) {
  Open();
  auto y = [](const char* name) { return Object(name).transform.localPosition.y; };
  const float arrow = y("TutorialArrow1");
  const float units = 150 * scenes::WorldUnitsPerPixel();
  auto expectLifted = [&](float by) {
    EXPECT_EQ(y("IncomeBar"), 1250 - by);
    EXPECT_EQ(y("PlayingPetsBar"), 1400 - by);
    EXPECT_EQ(y("BottomBarBG"), 1600 - by);
    EXPECT_FLOAT_EQ(y("TutorialArrow1"), arrow + by / 150 * units);
    EXPECT_EQ(Object("ScratchPanelDim").transform.size.y, 1460 - by);
  };
  Frames(2);
  EXPECT_EQ(ads::BannerArea::Height(), 0);
  expectLifted(0);

  RunFor(1.1f);  // the banner's load
  ASSERT_NE(GameObject::Find("TestBanner"), nullptr);
  EXPECT_EQ(ads::BannerArea::Height(), 150);
  expectLifted(150);

  // A new banner request replaces the banner: the bars come down while it loads.
  ComponentOf<AdmobManager>("Ads").OnClickShowbanner();
  Frames(2);
  EXPECT_EQ(GameObject::Find("TestBanner"), nullptr);
  expectLifted(0);
  RunFor(1.1f);
  expectLifted(150);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
