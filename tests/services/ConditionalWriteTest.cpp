#include <atomic>
#include <thread>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

class ServicesConditionalWriteTest : public ServicesTest {
 protected:
  std::string tag(const std::string& path) { return client->get("/db/" + path + ".json").etag; }
  std::string put(const std::string& path, const std::string& body) {
    const Reply reply = client->put("/db/" + path + ".json", body);
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    return reply.etag;
  }
  void expectRefused(const Reply& reply) {
    EXPECT_EQ(reply.status, 412) << reply.body;
    EXPECT_EQ(reply.body, R"({"error":"precondition failed"})");
  }
};

TEST_P(ServicesConditionalWriteTest, ATagChangesWithEveryWriteAtOrBelowItsNodeOnly) {
  EXPECT_EQ(tag("Players/bob"), "") << "a missing node has no tag";
  const std::string written = put("Players/bob", R"({"coins":1,"pets":{"a":1}})");
  const std::string bob = tag("Players/bob");
  EXPECT_EQ(written, bob);
  EXPECT_TRUE(bob.size() > 2 && bob.front() == '"' && bob.back() == '"') << bob;

  const std::string players = tag("Players");
  const std::string pets = tag("Players/bob/pets");
  put("Players/amy", "1");  // a sibling: bob stays as he was
  EXPECT_EQ(tag("Players/bob"), bob);
  EXPECT_EQ(tag("Players/bob/pets"), pets);
  EXPECT_NE(tag("Players"), players);

  put("Players/bob/pets/b", "2");  // below bob: bob and pets change, coins does not
  EXPECT_NE(tag("Players/bob"), bob);
  EXPECT_NE(tag("Players/bob/pets"), pets);

  const std::string coins = tag("Players/bob/coins");
  put("Players/bob", R"({"coins":1})");  // the same coins, but written again with bob
  EXPECT_NE(tag("Players/bob/coins"), coins);
  EXPECT_EQ(tag("Players/bob/pets"), "");
}

TEST_P(ServicesConditionalWriteTest, IfMatchWritesOnlyOverTheTagItNames) {
  const std::string first = put("LeaderBoardCPR", R"({"top":1})");
  const std::string second =
      client->put("/db/LeaderBoardCPR.json", R"({"top":2})", {{"If-Match", first}}).etag;
  EXPECT_NE(second, "");
  expectRefused(client->put("/db/LeaderBoardCPR.json", R"({"top":3})", {{"If-Match", first}}));
  expectRefused(client->remove("/db/LeaderBoardCPR.json", {{"If-Match", first}}));
  expectRefused(client->put("/db/LeaderBoardCPR.json", "4", {{"If-Match", "W/" + second}}));
  EXPECT_EQ(client->node("LeaderBoardCPR"), json({{"top", 2}}));
  EXPECT_EQ(client->put("/db/LeaderBoardCPR.json", "5", {{"If-Match", "\"other\", " + second}}).status, 200);
  EXPECT_EQ(client->remove("/db/LeaderBoardCPR.json", {{"If-Match", tag("LeaderBoardCPR")}}).status, 200);
  EXPECT_EQ(client->node("LeaderBoardCPR"), nullptr);
}

TEST_P(ServicesConditionalWriteTest, AMissingNodeMatchesNoTagAndIfNoneMatchAnyCreatesOnlyOnce) {
  expectRefused(client->put("/db/PlayersEmails/x.json", "1", {{"If-Match", "*"}}));
  expectRefused(client->remove("/db/PlayersEmails/x.json", {{"If-Match", "*"}}));
  EXPECT_EQ(client->put("/db/PlayersEmails/x.json", "1", {{"If-None-Match", "*"}}).status, 200);
  expectRefused(client->put("/db/PlayersEmails/x.json", "2", {{"If-None-Match", "*"}}));
  expectRefused(client->remove("/db/PlayersEmails/x.json", {{"If-None-Match", "*"}}));
  EXPECT_EQ(client->node("PlayersEmails/x"), 1);
  EXPECT_EQ(client->put("/db/PlayersEmails/x.json", "3", {{"If-Match", "*"}}).status, 200);
  EXPECT_EQ(client->node("PlayersEmails/x"), 3);
}

TEST_P(ServicesConditionalWriteTest, OfRacingConditionalWritesExactlyOneWins) {
  constexpr int kRacers = 16;
  for (int round = 0; round < 5; ++round) {
    const std::string start = put("NextID", R"({"NextID":)" + std::to_string(round) + "}");
    std::atomic<int> won = 0, refused = 0;
    std::vector<std::thread> racers;
    for (int racer = 0; racer < kRacers; ++racer) {
      racers.emplace_back([&, racer] {
        ServicesClient own(services, developer);
        const Reply reply = own.put("/db/NextID.json", R"({"NextID":)" + std::to_string(100 + racer) + "}",
                                    {{"If-Match", start}});
        if (reply.status == 200) ++won;
        if (reply.status == 412) ++refused;
      });
    }
    for (auto& racer : racers) racer.join();
    EXPECT_EQ(won, 1) << round;
    EXPECT_EQ(refused, kRacers - 1) << round;

    std::atomic<int> created = 0;
    racers.clear();
    for (int racer = 0; racer < kRacers; ++racer) {
      racers.emplace_back([&, racer] {
        ServicesClient own(services, developer);
        const std::string node = "/db/Guests/g" + std::to_string(round) + ".json";
        if (own.put(node, std::to_string(racer), {{"If-None-Match", "*"}}).status == 200) ++created;
      });
    }
    for (auto& racer : racers) racer.join();
    EXPECT_EQ(created, 1) << round;
  }
}

HATCHERY_ON_EACH_STORE(ServicesConditionalWriteTest);

}  // namespace
}  // namespace hatchery::test
