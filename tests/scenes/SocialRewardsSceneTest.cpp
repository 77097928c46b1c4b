// The social-media rewards in the real "GameScene": the two links, the check by the time script's
// readings before and after a visit, the markers and the reward panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "core/GameManager.h"
#include "core/GetCurrentTimeTest.h"
#include "core/VarCntrl.h"
#include "platform/engine/Application.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Text.h"

namespace hatchery {
namespace {

using V = VarCntrl;

class SocialRewardsSceneTest : public test::RewardsFixture {
 protected:
  GameManager& Manager() { return ComponentOf<GameManager>("GameManager"); }
  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
  std::string TextOf(const std::string& name) { return ComponentOf<Text>(name).text; }
  // A reading as the time script's reply gives it.
  void Read(const std::string& reply) {
    GameManager::FullDate = reply;
    Manager().GetDateStep2();
  }
  // The scene with the store open, the time script's later replies failing at once, so that the
  // test gives the readings itself.
  void OpenStoreWithoutTimeReplies() {
    OpenAndSettle();
    Configuration::Set("TimeServiceUrl", "");
    Click("StoreButt");
  }
  int Reading() const { return GameManager::HHH * 3600 + GameManager::MMM * 60 + GameManager::SSS; }
};

TEST_F(SocialRewardsSceneTest, AVisitCountsWhenTheTimeOfDayMovesOnByElevenAndAHalfSeconds) {
  struct Case {
    const char* button;
    const char* before;  // the reading before the visit; nullptr: none yet
    const char* after;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"DiscordButt", "1-1-2026/10:00:00", "1-1-2026/10:00:12", true},
      {"DiscordButt", "1-1-2026/10:00:00", "1-1-2026/10:00:11", false},  // 11 s: too short
      {"YouTubeButt", "1-1-2026/23:59:55", "2-1-2026/0:0:8", false},     // across midnight
      {"YouTubeButt", nullptr, "1-1-2026/0:0:12", true},                 // no reply before: compared with 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + (c.before ? c.before : "none") + " to " + c.after);
    V::discordJoin = V::YoutubeSub = false;
    V::Gems = 0;
    GameManager::HHH = GameManager::MMM = GameManager::SSS = 0;
    opened.clear();
    OpenStoreWithoutTimeReplies();
    if (c.before) Read(c.before);
    const bool discord = std::string(c.button) == "DiscordButt";
    const bool& flag = discord ? V::discordJoin : V::YoutubeSub;
    const std::string link = Configuration::Get(discord ? "CommunityChatUrl" : "VideoChannelUrl");
    const std::string reward = discord ? "Gems3discordReward" : "Gems3youtubeReward";
    const std::string rewarded = discord ? "Gems3discordRewarded" : "Gems3youtubeRewarded";
    ASSERT_TRUE(Shown(reward));
    ASSERT_FALSE(Shown(rewarded));

    Click(c.button);
    EXPECT_EQ(TextOf("TxSocialsMediaCheckingPanel"), "Checking...");
    RunFor(1.1f);
    EXPECT_EQ(opened, std::vector<std::string>{link}) << "the link opens after the first reading";
    const int first = Reading();
    EXPECT_TRUE(LogContains("FirstTime" + std::to_string(first)));
    Read(c.after);  // the player comes back from the link
    RunFor(4.2f);
    EXPECT_TRUE(LogContains("SecondeTime" + std::to_string(Reading())));
    ASSERT_TRUE(Shown("SocialsMediaCheckingPanel"));
    EXPECT_TRUE(Shown("SocialsMediaCheckingLoadingIMG"));
    RunFor(3);
    EXPECT_FALSE(Shown("SocialsMediaCheckingLoadingIMG"));
    EXPECT_EQ(Shown("SocialsMediaCheckingTrueIMG"), c.passes);
    EXPECT_EQ(Shown("SocialsMediaCheckingInvalidIMG"), !c.passes);
    EXPECT_EQ(TextOf("TxSocialsMediaCheckingPanel"), c.passes ? "" : "Invalid Please try again.");
    EXPECT_EQ(flag, c.passes);
    RunFor(2);
    EXPECT_FALSE(Shown("SocialsMediaCheckingPanel"));
    EXPECT_EQ(Shown("GemsRewardPanel"), c.passes);
    EXPECT_EQ(Shown(rewarded), c.passes);
    EXPECT_EQ(Shown(reward), !c.passes);
    if (c.passes) {
      EXPECT_EQ(TextOf("TxGemsRewardPanel"), "3");
      Click("TakeGemsButt");
      EXPECT_EQ(V::Gems, 3);
      EXPECT_FALSE(Shown("GemsRewardPanel"));
    }
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SocialRewardsSceneTest, AQuickVisitFailsOnTheRealTimeScript) {
  OpenAndSettle();
  Read(*GetCurrentTimeTest::timeData);
  Click("StoreButt");
  Click("DiscordButt");
  SlowFrames(10.5f);
  EXPECT_TRUE(LogContains("FirstTime"));
  EXPECT_TRUE(LogContains("SecondeTime"));
  EXPECT_FALSE(V::discordJoin);
  EXPECT_FALSE(Shown("GemsRewardPanel"));
  EXPECT_TRUE(Shown("Gems3discordReward"));
}

// On a phone the game stands still while the player is on the link; here the game's window loses the
// focus, and the wait after the link counts only time with the window in front again.
TEST_F(SocialRewardsSceneTest, TimeOnTheLinkAwayFromTheGameDoesNotEndTheWait) {
  OpenStoreWithoutTimeReplies();
  Read("1-1-2026/10:00:00");
  Click("DiscordButt");
  RunFor(1.1f);
  Application::inFront = false;  // the browser in front
  RunFor(30);
  EXPECT_FALSE(LogContains("SecondeTime"));
  EXPECT_FALSE(Shown("SocialsMediaCheckingPanel"));
  Application::inFront = true;
  Read("1-1-2026/10:00:32");
  RunFor(4.3f);
  EXPECT_TRUE(LogContains("SecondeTime36032"));
  RunFor(5);
  EXPECT_TRUE(V::discordJoin);
  EXPECT_TRUE(Shown("GemsRewardPanel"));
}

TEST_F(SocialRewardsSceneTest, AClaimedLinkOnlyOpensAndTheMarkersShowItFromTheStart) {
  V::discordJoin = true;
  OpenStoreWithoutTimeReplies();
  EXPECT_TRUE(Shown("Gems3discordRewarded"));
  EXPECT_FALSE(Shown("Gems3discordReward"));
  EXPECT_TRUE(Shown("Gems3youtubeReward"));
  EXPECT_FALSE(Shown("Gems3youtubeRewarded"));
  Click("DiscordButt");
  EXPECT_EQ(opened, std::vector<std::string>{Configuration::Get("CommunityChatUrl")});
  EXPECT_NE(TextOf("TxSocialsMediaCheckingPanel"), "Checking...");
  RunFor(11);
  EXPECT_FALSE(LogContains("FirstTime"));
  EXPECT_FALSE(Shown("SocialsMediaCheckingPanel"));
  EXPECT_FALSE(Shown("GemsRewardPanel"));
}

TEST_F(SocialRewardsSceneTest, TwoChecksOfOneLinkAtOnceGiveTheRewardOnce) {
  OpenStoreWithoutTimeReplies();
  Read("1-1-2026/10:00:00");
  Click("YouTubeButt");
  RunFor(0.5f);
  Click("YouTubeButt");  // a second check, 0.6 s after the first
  RunFor(1.3f);
  Read("1-1-2026/10:00:20");
  RunFor(8.4f);  // the first check is over, the second one not yet
  ASSERT_TRUE(V::YoutubeSub);
  ASSERT_TRUE(Shown("GemsRewardPanel"));
  Click("TakeGemsButt");
  RunFor(1);
  EXPECT_TRUE(LogContains("SecondeTime36020"));
  EXPECT_FALSE(Shown("SocialsMediaCheckingPanel")) << "both checks are over";
  EXPECT_FALSE(Shown("GemsRewardPanel")) << "the second check finds the reward claimed";
  EXPECT_EQ(V::Gems, 3);
}

TEST_F(SocialRewardsSceneTest, AReadingStopsAtTheFirstPartThatIsMissingOrNoNumber) {
  OpenStoreWithoutTimeReplies();
  struct Case {
    const char* reply;
    int h, m, s;
  };
  const std::vector<Case> cases = {
      {"1-1-2026/10:20:30", 10, 20, 30},
      {"1-1-2026/11:x:31", 11, 20, 30},
      {"1-1-2026", 11, 20, 30},
      {"1-1-2026/ 12 :21", 12, 21, 30},
      {"", 12, 21, 30},
      {"/1:2:3:4", 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Read(c.reply);
    EXPECT_EQ(GameManager::HHH, c.h);
    EXPECT_EQ(GameManager::MMM, c.m);
    EXPECT_EQ(GameManager::SSS, c.s);
  }
  // The reward panel takes what its text says, and only a number.
  Manager().GemsRewardPanel->SetActive(true);
  ComponentOf<Text>("TxGemsRewardPanel").text = "three";
  Manager().TakeGemsfromRewardPanel();
  EXPECT_EQ(V::Gems, 0);
  EXPECT_TRUE(Shown("GemsRewardPanel"));
}

}  // namespace
}  // namespace hatchery
