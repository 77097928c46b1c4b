#include <barrier>
#include <thread>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

TEST_P(ServicesTest, FiftyClientsWritingAtOnceLoseNothing) {
  constexpr int kClients = 50;
  constexpr int kRounds = 20;
  std::vector<std::string> failures(kClients);
  std::vector<std::thread> threads;
  for (int id = 0; id < kClients; ++id) {
    threads.emplace_back([&, id] {
      ServicesClient own(services, developer);
      const std::string node = "/db/Players/p" + std::to_string(id) + ".json";
      for (int round = 0; round < kRounds; ++round) {
        const json record = {{"id", id}, {"round", round}, {"pets", json::array({id, round})}};
        if (own.put(node, record.dump()).status != 200) failures[id] = "put failed";
        const Reply read = own.get(node);
        if (read.status != 200 || json::parse(read.body) != record) failures[id] = "read back " + read.body;
        // Shared parent: every client also adds to one common month node.
        own.put("/db/AFKplayers/2021-3/p" + std::to_string(id) + ".json", R"({"AFK": ""})");
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int id = 0; id < kClients; ++id) EXPECT_EQ(failures[id], "") << id;

  const json players = client->node("Players");
  ASSERT_EQ(players.size(), static_cast<size_t>(kClients));
  for (int id = 0; id < kClients; ++id)
    EXPECT_EQ(players["p" + std::to_string(id)]["round"], kRounds - 1) << id;
  EXPECT_EQ(client->node("AFKplayers/2021-3").size(), static_cast<size_t>(kClients));
}

// Runs `writes` from clients of their own, all sent at the same moment.
void atOnce(const ServicesProcess& services, const std::string& token,
            const std::vector<std::pair<std::string, std::string>>& writes) {
  std::barrier start(static_cast<std::ptrdiff_t>(writes.size()));
  std::vector<std::thread> threads;
  for (const auto& [target, body] : writes)
    threads.emplace_back([&, target, body] {
      ServicesClient own(services, token);
      start.arrive_and_wait();
      own.put(target, body);
    });
  for (auto& thread : threads) thread.join();
}

// Writes that arrive together are committed together; each must still see the ones before it.
TEST_P(ServicesTest, WritesCommittedTogetherEachBuildOnTheOnesBefore) {
  constexpr int kPairs = 12;
  for (int round = 0; round < 6; ++round) {
    // A node written whole and a node below it at the same moment: either order is fine, but
    // the tree keeps one record.
    std::vector<std::pair<std::string, std::string>> writes;
    const std::string base = "Together/r" + std::to_string(round) + "/pair";
    for (int i = 0; i < kPairs; ++i) {
      writes.emplace_back("/db/" + base + std::to_string(i) + ".json", R"({"a": 1})");
      writes.emplace_back("/db/" + base + std::to_string(i) + "/b.json", "2");
    }
    atOnce(services, developer, writes);
    for (int i = 0; i < kPairs; ++i) {
      const std::string node = base + std::to_string(i);
      const json pair = client->node(node);
      EXPECT_TRUE(pair == json({{"a", 1}}) || pair == json({{"a", 1}, {"b", 2}})) << node << " " << pair;
      EXPECT_EQ(storedRows({{"Together", "r" + std::to_string(round), "pair" + std::to_string(i)}}), 1)
          << node;
    }
  }
  // Siblings inside one stored record: none may lose another's change.
  constexpr int kSiblings = 24;
  ASSERT_EQ(client->put("/db/Together/shared.json", R"({"seed": 0})").status, 200);
  std::vector<std::pair<std::string, std::string>> writes;
  for (int i = 0; i < kSiblings; ++i)
    writes.emplace_back("/db/Together/shared/c" + std::to_string(i) + ".json", std::to_string(i));
  atOnce(services, developer, writes);
  EXPECT_EQ(client->node("Together/shared").size(), static_cast<std::size_t>(kSiblings + 1));
}

}  // namespace
}  // namespace hatchery::test
