/*
 * Checks what the store still holds once the service has been stopped and started again, both
 * normally and after a crash. Each restart test writes through the client, restarts and reads the
 * tree back. Two more cases cover the default records: present from the first start, and filled in
 * later only where they are missing.
 */
#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

class ServicesPersistenceTest : public ServicesTest {
 protected:
  const json record = {{"coins", 12.5}, {"dLvl", {1, 2, 3}}, {"AplayerName", "bob"}};
};

TEST_P(ServicesPersistenceTest, WritesSurviveARestart) {
  ASSERT_EQ(client->put("/db/Players/bob.json", record.dump()).status, 200);
  ASSERT_EQ(client->put("/db/Players/amy.json", record.dump()).status, 200);
  // Amy is written and deleted again, so the restart must preserve the removal as well as the
  // writes.
  ASSERT_EQ(client->remove("/db/Players/amy.json").status, 200);
  restart();
  EXPECT_EQ(client->node("Players"), json({{"bob", record}}));
}

TEST_P(ServicesPersistenceTest, AnAnsweredWriteSurvivesAKillRightAfterIt) {
  for (int round = 0; round < 5; ++round) {
    json changed = record;
    changed["coins"] = round;
    ASSERT_EQ(client->put("/db/Players/bob.json", changed.dump()).status, 200);
    // Removes the node left by the previous round. Round 2 deletes gone1 and writes gone2, so only
    // bob and gone2 remain; round 0 deletes gone-1, which was not there, and still gets 200.
    ASSERT_EQ(client->remove("/db/Players/gone" + std::to_string(round - 1) + ".json").status, 200);
    ASSERT_EQ(client->put("/db/Players/gone" + std::to_string(round) + ".json", "1").status, 200);
    restart(/*crash=*/true);
    EXPECT_EQ(client->node("Players"), json({{"bob", changed}, {"gone" + std::to_string(round), 1}}))
        << round;
  }
}

TEST_P(ServicesPersistenceTest, DefaultRecordsExistAfterFirstStart) {
  for (const auto* name : {"DefaultPlayerData", "DefaultEggsData", "NextID", "LeaderBoardCPR"})
    EXPECT_TRUE(client->node(name).is_object()) << name;
  const json player = client->node("DefaultPlayerData");
  // The sizes are exact, so adding or dropping a default field means changing the number here.
  EXPECT_EQ(player.size(), 78u);
  EXPECT_EQ(player["AplayerName"], "");
  EXPECT_EQ(player["AplayerPassword"], "");
  EXPECT_NE(player["rebirths"], 0);
  EXPECT_EQ(player["dPetName"].size(), 101u);
  EXPECT_GE(client->node("NextID/NextID").get<long long>(), 5);
  EXPECT_EQ(client->node("DefaultEggsData").size(), 20u);
  EXPECT_EQ(client->node("LeaderBoardCPR/dTopPlayersNames").size(), 100u);
}

TEST_P(ServicesPersistenceTest, DefaultRecordsAreProvisionedOnlyWhenMissing) {
  ASSERT_EQ(client->put("/db/NextID.json", R"({"NextID": 42})").status, 200);
  // Read before the delete, as the reference for the record that the restart has to recreate.
  const json eggs = client->node("DefaultEggsData");
  ASSERT_EQ(client->remove("/db/DefaultEggsData.json").status, 200);
  restart();
  EXPECT_EQ(client->node("NextID"), json({{"NextID", 42}}));
  EXPECT_EQ(client->node("DefaultEggsData"), eggs);
}

HATCHERY_ON_EACH_STORE(ServicesPersistenceTest);

}  // namespace
}  // namespace hatchery::test
