/*
 * Holds the default records the service provides against those the game's own code builds for a
 * new player, so that the two definitions cannot drift apart unnoticed. Both texts go through the
 * same parser and are then compared by key and value. A second test pins single values that other
 * flows depend on.
 */
#include "ServicesTest.h"

#include <string>
#include <vector>

#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "platform/engine/ProcessState.h"
#include "platform/web/Record.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

json Exact(const std::string& text) {
  std::string problem;
  json parsed = record_text::Parse(text, problem);  // floats as the single-precision values they name
  // An EXPECT, so the parsed value is still returned after a problem and the caller's own checks
  // run.
  EXPECT_EQ(problem, "");
  return parsed;
}

// Key for key, the served record against the one the game builds from a new player's state.
void ExpectNewPlayersRecord(const std::string& served, const std::string& built) {
  const json servedJson = Exact(served);
  const json builtJson = Exact(built);
  ASSERT_TRUE(servedJson.is_object());
  std::vector<std::string> servedKeys, builtKeys;
  for (const auto& [key, value] : servedJson.items()) servedKeys.push_back(key);
  for (const auto& [key, value] : builtJson.items()) builtKeys.push_back(key);
  // nlohmann::json keeps object keys sorted, so the lists match whatever order the texts use. This
  // check is what catches a surplus served key; the loop below walks only the built ones.
  EXPECT_EQ(servedKeys, builtKeys);
  // value() yields null for a missing key instead of throwing, so one gap does not hide the
  // differences after it.
  for (const auto& [key, value] : builtJson.items()) EXPECT_EQ(servedJson.value(key, json()), value) << key;
}

class DefaultRecordsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Has to come before the test body, which constructs PlayerData and EggsPanelData.
    ResetProcessState();  // a new player's state, as a fresh game process holds it
  }
};

TEST_P(DefaultRecordsTest, TheDefaultRecordsAreTheGamesNewPlayer) {
  ExpectNewPlayersRecord(client->get("/db/DefaultPlayerData.json").body, WriteRecord(PlayerData()));
  ExpectNewPlayersRecord(client->get("/db/DefaultEggsData.json").body, WriteRecord(EggsPanelData()));
}

TEST_P(DefaultRecordsTest, TheProvisionedRecordsKeepWhatTheGameReliesOn) {
  const json player = client->node("DefaultPlayerData");
  EXPECT_EQ(player["AplayerName"], "") << "the guest and registration flows rely on an empty name";
  EXPECT_EQ(player["AplayerPassword"], "");
  EXPECT_NE(player["rebirths"], 0) << "a multiplier of 0 would stop every save";
  EXPECT_GE(client->node("NextID/NextID").get<long long>(), 5)
      << "a smaller counter hands out one guest name";

  const json board = client->node("LeaderBoardCPR");
  for (const char* column :
       {"dTopPlayersNames", "dTopPlayersLevels", "dTopPlayersCoinsPerSeconde", "dTopPlayersRebirths"})
    EXPECT_EQ(board[column].size(), 100u) << column;
  for (const auto& name : board["dTopPlayersNames"]) EXPECT_EQ(name, "No Player");
}

HATCHERY_ON_EACH_STORE(DefaultRecordsTest);

}  // namespace
}  // namespace hatchery::test
