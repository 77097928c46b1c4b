// The leaderboard against the real services: the download and its copy, the player's placing and
// climb, the one upload after the last move, the rate texts and the refresh button's cool-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OnlinePanelsTest.h"
#include "core/VarCntrl.h"
#include "online/CloudPaths.h"

namespace hatchery {
namespace {

using Board = sLeaderboardManager;

class LeaderboardTest : public test::OnlinePanelsTest {
 protected:
  void StoreBoard(const nlohmann::json& board) {
    ASSERT_EQ(client->put("/db/LeaderBoardCPR.json", board.dump()).status, 200);
  }
  nlohmann::json StoredBoard() { return nlohmann::json::parse(Stored("LeaderBoardCPR.json")); }
  static void Player(const std::string& name, float rate, int rebirths = 1, int level = 3,
                     const std::string& history = "") {
    VarCntrl::PlayerName = name;
    VarCntrl::PlayerOldNames = history.empty() ? name : history;
    VarCntrl::AddsCoins = rate;
    VarCntrl::Rebirths = rebirths;
    VarCntrl::LvL = level;
  }
  // The scene starts, downloads, copies 1 s later, ranks and uploads 0.5 s after that.
  void OpenAndRank() {
    BuildPanels();
    StepFor(2.5f);
  }
  int Uploads() const { return Answered("PUT", "LeaderBoardCPR"); }
  int Downloads() const { return Answered("GET", "LeaderBoardCPR"); }
  std::string Label(const std::string& name) { return ComponentOf<Text>(name).text; }
  // Starts the next case on fresh state: the table, the player and the scene.
  void NextCase() {
    Engine::Get().Reset();
    log.clear();
    Board::ResetStatics();
    VarCntrl::ResetStatics();
  }
};

TEST_F(LeaderboardTest, ThePlayerEntersAtRow99AndClimbsPastLowerScoresOnly) {
  struct Case {
    float player;
    int row;  // where the player ends
  } cases[] = {{40, 99}, {50, 99}, {51, 98}, {1001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.player));
    NextCase();
    // Rows 0 to 97 score 1000, row 98 scores 50 (25 x 2) and row 99 scores 40.
    StoreBoard(test::BoardJson({{98, "ann", 25, 2}, {99, "bob", 40}}, 1000));
    Player("Zed", c.player);
    OpenAndRank();
    const nlohmann::json stored = StoredBoard();
    EXPECT_EQ(stored["dTopPlayersNames"][c.row], "Zed");
    EXPECT_EQ(stored["dTopPlayersCoinsPerSeconde"][c.row], c.player);
    EXPECT_EQ(stored["dTopPlayersLevels"][c.row], "3");
    EXPECT_EQ(Label("txTopPlayersNames" + std::to_string(c.row)), "Zed");
    // Entering row 99 drops its old row; a climb moves the rows it passes down by one.
    EXPECT_EQ(stored["dTopPlayersNames"][98], c.row == 98 ? "Zed" : c.row == 99 ? "ann" : "No Player");
    EXPECT_FALSE(Object("CurrentPlayerPanel").activeSelf());
  }
}

TEST_F(LeaderboardTest, ClimbingFromRow99ToRow0IsOneUploadWithEveryRowOneDown) {
  std::vector<test::BoardRow> rows;
  for (int k = 0; k < 100; ++k) rows.push_back({k, "p" + std::to_string(k), static_cast<float>(100 - k)});
  StoreBoard(test::BoardJson(rows));
  Player("Zed", 500);
  const int uploadsBefore = Uploads();
  OpenAndRank();
  StepFor(2);
  const nlohmann::json stored = StoredBoard();
  EXPECT_EQ(stored["dTopPlayersNames"][0], "Zed");
  for (int k = 1; k < 100; ++k) EXPECT_EQ(stored["dTopPlayersNames"][k], "p" + std::to_string(k - 1)) << k;
  EXPECT_EQ(Uploads(), uploadsBefore + 1);
  EXPECT_EQ(LogLines("Sending Leaderboard Data: Zed"), 1);
}

TEST_F(LeaderboardTest, NobodyIsPlacedBelowRow99OrWithoutAName) {
  struct Case {
    const char* name;
    float player;
  } cases[] = {{"Zed", 15}, {"", 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("player '") + c.name + "'");
    NextCase();
    // The player's own old row keeps its values: the player is not placed at all.
    const nlohmann::json board = test::BoardJson({{50, "Zed", 30, 1, "7"}, {99, "bob", 20}}, 100);
    StoreBoard(board);
    Player(c.name, c.player);
    const int uploadsBefore = Uploads();
    OpenAndRank();
    EXPECT_EQ(StoredBoard(), board);
    EXPECT_EQ(Uploads(), uploadsBefore);
    EXPECT_EQ(Board::TopPlayersLevels[50], 7);
    EXPECT_EQ(Label("txTopPlayersNames99"), "bob");  // the table is drawn all the same
    EXPECT_EQ(Label("txTopPlayersCoinsPerSeconde50"), "30/s");
    EXPECT_EQ(LogLines("Sending Leaderboard Data: No Player"), 0);
  }
}

TEST_F(LeaderboardTest, ARowOfAnEarlierNameIsTakenOverFromTheBottomUp) {
  struct Case {
    std::vector<test::BoardRow> rows;
    int taken;
  } cases[] = {
      {{{10, "Tom", 5}}, 10},
      {{{10, "Tom", 5}, {60, "om", 5}}, 60},  // any part of the history, the first from row 99
      {{{10, "Tom", 5}, {80, "", 5}}, 80},    // an empty name is part of every history
  };
  for (Case& c : cases) {
    SCOPED_TRACE("taken row " + std::to_string(c.taken));
    NextCase();
    c.rows.push_back({99, "low", 1});
    StoreBoard(test::BoardJson(c.rows, 1000));
    // Rows below the taken one score 1000 as well; the player's 5 stays put.
    Player("Thomas", 5, 1, 3, "TomThomas");
    OpenAndRank();
    const nlohmann::json stored = StoredBoard();
    EXPECT_EQ(stored["dTopPlayersNames"][c.taken], "Thomas");
    for (const test::BoardRow& r : c.rows) {
      if (r.k == c.taken) continue;
      EXPECT_EQ(stored["dTopPlayersNames"][r.k], r.name) << r.k;
    }
  }
}

TEST_F(LeaderboardTest, DownloadedRatesAreWholeNumbersWithHalvesToEven) {
  StoreBoard(
      test::BoardJson({{0, "a", 2.5f}, {1, "b", 3.5f}, {2, "c", 0.5f}, {3, "d", 1.5f}, {4, "e", 7.25f}}));
  OpenAndRank();
  const float expected[] = {2, 4, 0, 2, 7};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Board::TopPlayersCoinsPerSeconde[static_cast<std::size_t>(k)], expected[k]) << k;
    EXPECT_EQ(Label("txTopPlayersCoinsPerSeconde" + std::to_string(k)),
              std::to_string(static_cast<int>(expected[k])) + "/s");
  }
}

TEST_F(LeaderboardTest, TheRateTextOfEachBand) {
  struct Case {
    float score;
    const char* text;  // nullptr: the label keeps its text
  } cases[] = {
      {0, "0/s"},           {12.5f, "12.5/s"}, {999999, "999999/s"}, {1e6f, "1.00M/s"},
      {1234567, "1.23M/s"}, {1e9f, "1.00B/s"}, {2.5e12f, "2.50t/s"}, {999e12f, "999.00t/s"},
      {1e15f, nullptr},     {3e20f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    const std::optional<std::string> text = Board::RateText(c.score);
    if (c.text) {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_FALSE(text.has_value());
    }
  }
  // A row beyond the bands leaves its label as it was.
  StoreBoard(test::BoardJson({{0, "big", 1e15f}, {1, "small", 3}}));
  BuildPanels();
  ComponentOf<Text>("txTopPlayersCoinsPerSeconde0").text = "before";
  StepFor(2);
  EXPECT_EQ(Label("txTopPlayersCoinsPerSeconde0"), "before");
  EXPECT_EQ(Label("txTopPlayersCoinsPerSeconde1"), "3/s");
}

TEST_F(LeaderboardTest, ACopyStopsAtTheFirstRowItCannotRead) {
  auto withRow = [](int k, const char* column, nlohmann::json value) {
    nlohmann::json board = test::BoardJson({{k, "bad", 9}}, 4);
    board[column][k] = std::move(value);
    for (int r = 0; r < 100; ++r)
      if (r != k) board["dTopPlayersNames"][r] = "n" + std::to_string(r);
    return board;
  };
  struct Case {
    const char* what;
    nlohmann::json board;
    int stoppedAt;  // the rows below it are copied; -1: the copy goes through
  } cases[] = {
      {"a level that is not a number", withRow(40, "dTopPlayersLevels", "4x"), 40},
      {"a multiplier with a fraction", withRow(70, "dTopPlayersRebirths", "1.5"), 70},
      {"a coin rate beyond the 64-bit integers", withRow(10, "dTopPlayersCoinsPerSeconde", 1e30), 10},
      {"an empty level counts as 0", withRow(30, "dTopPlayersLevels", ""), -1},
      {"a short array",
       [] {
         nlohmann::json b = test::BoardJson({}, 4);
         b["dTopPlayersRebirths"].erase(99);
         return b;
       }(),
       99},
      {"a missing array",
       [] {
         nlohmann::json b = test::BoardJson({}, 4);
         b.erase("dTopPlayersLevels");
         return b;
       }(),
       99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    StoreBoard(c.board);
    Player("Zed", 100);  // would climb to the top if the ranking ran
    const int uploadsBefore = Uploads();
    OpenAndRank();
    EXPECT_TRUE(LogContains("Succsfull:GetLeaderBoardData()"));
    if (c.stoppedAt < 0) {
      EXPECT_EQ(Board::TopPlayersNames[0], "Zed") << "ranked";
      const auto bad = std::find(Board::TopPlayersNames.begin(), Board::TopPlayersNames.end(), "bad");
      ASSERT_NE(bad, Board::TopPlayersNames.end());
      EXPECT_EQ(Board::TopPlayersLevels[static_cast<std::size_t>(bad - Board::TopPlayersNames.begin())], 0);
      EXPECT_EQ(Uploads(), uploadsBefore + 1);
      continue;
    }
    EXPECT_EQ(LogLines(""), 1);
    for (int k = 99; k > c.stoppedAt; --k)
      EXPECT_EQ(Board::TopPlayersNames[static_cast<std::size_t>(k)], c.board["dTopPlayersNames"][k]) << k;
    for (int k = c.stoppedAt - 1; k >= 0; --k)
      EXPECT_EQ(Board::TopPlayersNames[static_cast<std::size_t>(k)], "No Player") << k;
    EXPECT_EQ(Label("txTopPlayersNames99"), "") << "nothing is drawn";
    EXPECT_EQ(Uploads(), uploadsBefore) << "no ranking, no upload";
  }
}

TEST_F(LeaderboardTest, AMissingNodeIsASuccessfulDownloadThatCopiesNothing) {
  ASSERT_EQ(client->remove("/db/LeaderBoardCPR.json").status, 200);
  Player("Zed", 100);
  OpenAndRank();
  EXPECT_TRUE(LogContains("Succsfull:GetLeaderBoardData()"));
  EXPECT_EQ(LogLines(""), 1);
  EXPECT_EQ(Board::TopPlayersNames[99], "No Player");
  EXPECT_EQ(Stored("LeaderBoardCPR.json"), "null");
}

TEST_F(LeaderboardTest, TheRefreshButtonStartsTheCoolDownAndDownloadsOnceItHasRunOut) {
  StoreBoard(test::BoardJson({}));
  VarCntrl::RefreshTime = 3;
  OpenAndRank();
  Open("LeaderBoardPanel");
  const int downloads = Downloads();
  EXPECT_EQ(Label("TxRefreshTime"), "3");
  EXPECT_FALSE(Object("RefreshImage").activeSelf());
  Click("RefreshButt");  // too early: it only starts the countdown
  StepFor(0.1f);
  EXPECT_EQ(Label("TxRefreshTime"), "2");
  Click("RefreshButt");  // a second press neither starts a second countdown nor speeds this one up
  EXPECT_EQ(VarCntrl::RefreshTime, 2);
  StepFor(1);
  EXPECT_EQ(VarCntrl::RefreshTime, 1);
  StepFor(1);
  EXPECT_EQ(VarCntrl::RefreshTime, 0);
  EXPECT_EQ(Label("TxRefreshTime"), "");
  EXPECT_TRUE(Object("RefreshImage").activeSelf());
  EXPECT_EQ(Downloads(), downloads);

  StoreBoard(test::BoardJson({{0, "newcomer", 77}}));
  Click("RefreshButt");
  EXPECT_EQ(VarCntrl::RefreshTime, Board::kRefreshSeconds);
  StepFor(2);
  EXPECT_EQ(Downloads(), downloads + 1);
  EXPECT_EQ(Label("txTopPlayersNames0"), "newcomer");
  EXPECT_EQ(VarCntrl::RefreshTime, Board::kRefreshSeconds - 2) << "the chain that was running counts on";
}

TEST_F(LeaderboardTest, APassThatKeepsFailingIsRunAgainAFewTimesAndSendsNothing) {
  StoreBoard(test::BoardJson({}));
  Player("Zed", 100);
  BuildPanels();
  Board().CurrentPlayerPanel = nullptr;  // every pass that would place the player fails
  const int uploadsBefore = Uploads();
  StepFor(3);
  EXPECT_EQ(LogLines("Error:RefreshLeaderBoardData()"), 3);
  EXPECT_EQ(Uploads(), uploadsBefore);
}

TEST_F(LeaderboardTest, MakeLeaderBoardWritesTheMirrorAsItStands) {
  ASSERT_EQ(client->remove("/db/LeaderBoardCPR.json").status, 200);
  BuildPanels();
  StepFor(2);
  Open("DeveloperPanel");
  Click("MakeLeaderBoardButt");
  StepFor(0.2f);
  nlohmann::json expected = test::BoardJson({});
  EXPECT_EQ(StoredBoard(), expected);
}

// Amy's device ranked the same table and its upload lands while Zed's waits: the services refuse Zed's
// upload over the table it no longer matches, and Zed's game ranks the new table and sends it.
TEST_F(LeaderboardTest, TwoPlayersUploadingAtOnceKeepBothRows) {
  StoreBoard(test::BoardJson({}));
  Player("Zed", 100);
  BuildPanels();
  StepFor(1.2f);  // downloaded, copied and ranked: the upload is 0.5 s away
  ASSERT_EQ(Board::TopPlayersNames[0], "Zed");
  StoreBoard(test::BoardJson({{0, "Amy", 50}}));
  const int uploadsBefore = Uploads();
  StepFor(2);
  const nlohmann::json stored = StoredBoard();
  EXPECT_EQ(stored["dTopPlayersNames"][0], "Zed");
  EXPECT_EQ(stored["dTopPlayersNames"][1], "Amy");
  EXPECT_EQ(stored["dTopPlayersCoinsPerSeconde"][1], 50);
  EXPECT_EQ(LogLines("leaderboard: changed by another player; ranking again"), 1);
  EXPECT_EQ(Uploads(), uploadsBefore + 2) << "the refused upload and the one over the new table";
}

}  // namespace
}  // namespace hatchery
