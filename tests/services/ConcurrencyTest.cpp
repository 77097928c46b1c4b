#include <thread>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

TEST_F(ServicesTest, FiftyClientsWritingAtOnceLoseNothing) {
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

}  // namespace
}  // namespace hatchery::test
