// The leaderboard's upload is sent only over the table it ranked: when another player's upload came
// first, the table is downloaded, ranked and sent again, a bounded number of times. Against the web
// tests' node store, which answers ETags and 412s.
#include <gtest/gtest.h>

#include <string>

#include "OnlinePanelsTest.h"
#include "TestServer.h"
#include "core/VarCntrl.h"
#include "platform/system/Configuration.h"

namespace hatchery {
namespace {

constexpr const char* kNode = "LeaderBoardCPR.json";

class LeaderboardConflictTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Configuration::Set("DatabaseBaseUrl", server.BaseUrl());
    VarCntrl::PlayerName = "Zed";
    VarCntrl::PlayerOldNames = "Zed";
    VarCntrl::AddsCoins = 100;
  }
  nlohmann::json Stored() { return nlohmann::json::parse(server.Stored(kNode).value_or("null")); }

  test::TestServer server;
};

TEST_F(LeaderboardConflictTest, TwoPlayersUploadingAtOnceKeepBothRows) {
  server.Store(kNode, test::BoardJson({}).dump());
  LoadScene("OnlinePanels", test::BuildOnlinePanels);
  test::StepFor(1.2f);  // downloaded, copied and ranked: Zed is at the top, the upload is 0.5 s away
  ASSERT_EQ(sLeaderboardManager::TopPlayersNames[0], "Zed");
  // Amy's device downloaded the same table and its upload lands first.
  server.Store(kNode, test::BoardJson({{0, "Amy", 50}}).dump());
  test::StepFor(2);
  const nlohmann::json stored = Stored();
  EXPECT_EQ(stored["dTopPlayersNames"][0], "Zed");
  EXPECT_EQ(stored["dTopPlayersNames"][1], "Amy");
  EXPECT_EQ(stored["dTopPlayersCoinsPerSeconde"][1], 50);
  EXPECT_EQ(test::LogLines(log, "leaderboard: changed by another player; ranking again"), 1);
  EXPECT_NE(server.LastHeader("If-Match"), "(none)") << "the second upload is conditional too";
}

TEST_F(LeaderboardConflictTest, AfterThreeRefusedUploadsNothingMoreIsSent) {
  server.Store(kNode, test::BoardJson({}).dump());
  LoadScene("OnlinePanels", test::BuildOnlinePanels);
  // Another player writes the table after each of Zed's downloads, so every upload of Zed's is refused.
  int seen = 0, others = 0;
  for (int frame = 0; frame < 30 * 12; ++frame) {
    test::StepFor(1.0f / 30);
    if (server.Requests() == seen) continue;
    seen = server.Requests();
    if (server.LastHeader("If-Match") == "(none)")
      server.Store(kNode, test::BoardJson({{5, "other" + std::to_string(++others), 1}}).dump());
  }
  EXPECT_EQ(test::LogLines(log, "Sending Leaderboard Data: Zed"), 4);
  EXPECT_EQ(others, 4);
  EXPECT_TRUE(LogContains("not sent"));
  EXPECT_EQ(Stored()["dTopPlayersNames"][5], "other4") << "Zed's table overwrote nobody";
}

TEST_F(LeaderboardConflictTest, WithoutAnETagTheUploadIsSentAsItIs) {
  server.Answer(kNode, 200, test::BoardJson({{0, "Amy", 50}}).dump());  // answers carry no ETag
  LoadScene("OnlinePanels", test::BuildOnlinePanels);
  test::StepFor(2);
  EXPECT_EQ(server.Requests(), 2) << "the download and the upload";
  EXPECT_EQ(server.LastHeader("If-Match"), "(none)");
  EXPECT_TRUE(LogContains("Sending Leaderboard Data: Zed"));
  EXPECT_EQ(test::LogLines(log, "leaderboard: changed by another player; ranking again"), 0);
}

}  // namespace
}  // namespace hatchery
