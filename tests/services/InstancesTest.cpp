#include <sys/wait.h>

#include <atomic>
#include <barrier>
#include <cstdio>
#include <thread>

#include "ServicesTest.h"
#include "support/ServicesProcessPostgres.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

// Two instances of the services on one PostgreSQL database, as an operator runs several.
class ServicesInstancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!postgresRuns()) GTEST_SKIP() << whyNoPostgres();
  }

  // Starts both, with `arguments` each; the second on the first's database.
  void startBoth(const std::vector<std::string>& arguments = {}) {
    first.start(arguments);
    second.shareDatabaseOf(first);
    second.start(arguments);
    developer = developerToken(first);
    ASSERT_FALSE(developer.empty()) << first.output();
  }

  // Sends the same conditional PUT through both instances from `writers` clients at once and
  // returns how many were answered with each status.
  std::map<int, int> race(const std::string& target, const httplib::Headers& condition, int writers = 16) {
    std::vector<int> statuses(static_cast<std::size_t>(writers));
    std::barrier start(writers);
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i)
      threads.emplace_back([&, i] {
        ServicesClient own(i % 2 ? second : first, developer);
        start.arrive_and_wait();
        statuses[static_cast<std::size_t>(i)] = own.put(target, std::to_string(i), condition).status;
      });
    for (auto& thread : threads) thread.join();
    std::map<int, int> counts;
    for (const int status : statuses) ++counts[status];
    return counts;
  }

  ServicesProcess first{ServicesStore::Postgres};
  ServicesProcess second;
  std::string developer;
};

TEST_F(ServicesInstancesTest, WhatOneInstanceWritesOrEndsTheOtherReadsAndKnows) {
  startBoth();
  const Reply created = ServicesClient(first).post("/auth/register", {{"name", "Bob"}, {"password", "pw"}});
  ASSERT_EQ(created.status, 201);
  const std::string token = created.json()["access_token"];
  ServicesClient bobOnFirst(first, token);
  ServicesClient bobOnSecond(second, token);
  const json record = {{"AplayerName", "bob"}, {"coins", 12.5}, {"dLvl", {1, 2, 3}}};

  ASSERT_EQ(bobOnSecond.put("/db/Players/bob.json", record.dump()).status, 200);
  const Reply onFirst = bobOnFirst.get("/db/Players/bob.json");
  const Reply onSecond = bobOnSecond.get("/db/Players/bob.json");
  EXPECT_EQ(onFirst.json(), record);
  EXPECT_EQ(onFirst.etag, onSecond.etag) << "one database, one tag";
  // A tag read through one instance holds for a conditional write through the other, once.
  EXPECT_EQ(bobOnSecond.put("/db/Players/bob/coins.json", "13", {{"If-Match", onFirst.etag}}).status, 200);
  EXPECT_EQ(bobOnFirst.put("/db/Players/bob/coins.json", "14", {{"If-Match", onFirst.etag}}).status, 412);
  EXPECT_EQ(bobOnFirst.node("Players/bob/coins"), 13);
  EXPECT_EQ(ServicesClient(second).post("/auth/sign-in", {{"name", "BOB"}, {"password", "PW"}}).status, 200);

  ASSERT_EQ(bobOnFirst.remove("/db/Players/bob.json").status, 200);
  EXPECT_EQ(bobOnSecond.get("/db/Players/bob.json").body, "null");
  // The Developer role given by the operator command counts on both instances.
  EXPECT_EQ(ServicesClient(second, developer).get("/db/.json").status, 200);
  EXPECT_EQ(bobOnSecond.get("/db/.json").status, 403);

  // A session ended through one instance ends on the other within the second it is trusted.
  ASSERT_EQ(bobOnSecond.post("/auth/sign-out", {{"refresh_token", created.json()["refresh_token"]}}).status,
            200);
  int status = 0;
  for (int attempt = 0; attempt < 40 && status != 401; ++attempt) {
    status = bobOnFirst.get("/db/Players/bob.json").status;
    if (status != 401) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(status, 401);
}

TEST_F(ServicesInstancesTest, OfConditionalWritesThroughBothAtOnceExactlyOneWins) {
  startBoth();
  for (int round = 0; round < 10; ++round) {
    const std::string target = "/db/NextID/race" + std::to_string(round) + ".json";
    EXPECT_EQ(race(target, {{"If-None-Match", "*"}}), (std::map<int, int>{{200, 1}, {412, 15}})) << round;
    const Reply now = ServicesClient(second, developer).get(target);
    EXPECT_EQ(race(target, {{"If-Match", now.etag}}), (std::map<int, int>{{200, 1}, {412, 15}})) << round;
    EXPECT_NE(ServicesClient(first, developer).get(target).etag, now.etag);
  }
}

TEST_F(ServicesInstancesTest, AKillOfOneInstanceBehindTheSharedAddressLosesNoAnsweredWrite) {
  first.start({"--reuse-port"});
  second.shareDatabaseOf(first);
  second.usePort(first.port());
  second.start({"--reuse-port"});
  ASSERT_EQ(second.port(), first.port());
  developer = developerToken(first);

  // Each writer writes nodes of its own, one new connection each, which the system hands to
  // either instance.
  constexpr int kWriters = 8;
  std::atomic<bool> stop = false;
  std::vector<std::vector<int>> answered(kWriters);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      for (int n = 0; !stop && n < 5000; ++n) {
        ServicesClient once(first, developer);
        const std::string target = "/db/log/w" + std::to_string(w) + "/n" + std::to_string(n) + ".json";
        if (once.put(target, std::to_string(n)).status == 200)
          answered[static_cast<std::size_t>(w)].push_back(n);
      }
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  first.kill9();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  stop = true;
  for (auto& writer : writers) writer.join();

  const json log = ServicesClient(second, developer).node("log");
  std::size_t total = 0;
  for (int w = 0; w < kWriters; ++w) {
    const json& own = log["w" + std::to_string(w)];
    for (const int n : answered[static_cast<std::size_t>(w)])
      EXPECT_EQ(own.value("n" + std::to_string(n), -1), n) << "writer " << w << " lost write " << n;
    total += answered[static_cast<std::size_t>(w)].size();
  }
  EXPECT_GT(total, 100u);
  // Both instances took writes before the kill.
  EXPECT_NE(first.output().find("PUT /db/log/"), std::string::npos);
  EXPECT_NE(second.output().find("PUT /db/log/"), std::string::npos);
}

TEST_F(ServicesInstancesTest, AnInstanceRidesOutARestartOfItsDatabase) {
  first.start();
  developer = developerToken(first);
  ServicesClient client(first, developer);
  // Every connection of the pool has served, so all of them lie idle when the database goes.
  std::vector<std::thread> readers;
  for (int i = 0; i < 16; ++i)
    readers.emplace_back([&] { ServicesClient(first, developer).get("/db/NextID.json"); });
  for (auto& reader : readers) reader.join();
  ASSERT_EQ(client.put("/db/Players/before.json", "1").status, 200);

  std::string whyNot;
  TestPostgres::instance(whyNot)->restart();
  // The instance finds its connections ended and makes them again: nothing hangs, nothing is lost.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(client.put("/db/Players/after" + std::to_string(i) + ".json", "2").status, 200) << i;
    EXPECT_EQ(client.get("/db/Players/before.json").body, "1") << i;
  }
  EXPECT_EQ(client.node("Players").size(), 21u) << first.output();
}

TEST_F(ServicesInstancesTest, ADatabaseThatCannotHoldEveryTextIsRefusedAtStart) {
  std::string whyNot;
  const std::string latin =
      TestPostgres::instance(whyNot)->createDatabase("ENCODING 'LATIN1' TEMPLATE template0");
  const std::string command =
      ServicesProcess::binary().string() + " --port 0 --postgres '" + latin + "' 2>&1";
  FILE* program = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, program)) output.append(buffer, n);
  const int status = pclose(program);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_NE(output.find("encoding is LATIN1; it must be UTF8"), std::string::npos) << output;
}

}  // namespace
}  // namespace hatchery::test
