#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/web/RestClient.h"
#include "platform/web/Session.h"
#include "support/EngineTest.h"
#include "support/RealTime.h"
#include "support/ServicesProcess.h"

namespace hatchery {
namespace {

// One device of the game: its own HTTP client, REST client and session with the real services.
struct Device {
  explicit Device(const test::ServicesProcess& services)
      : session(std::make_shared<Session>("http://127.0.0.1:" + std::to_string(services.port()) + "/auth/",
                                          http)) {
    rest.SetBaseUrl(services.baseUrl());
    rest.SetCredentialSource(session);
  }
  void Pump() {
    http.Pump();
    session->Pump();
  }

  HttpClient http;
  RestClient rest{{}, http};
  std::shared_ptr<Session> session;
};

// Two devices of the real services, each with an anonymous session, pumped by the test in real time.
class ConditionalWritesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services.start();
    for (auto& device : devices) device = std::make_unique<Device>(services);
    for (auto& device : devices)
      ASSERT_EQ(Await([&](auto done) { device->session->Start(done); }), SignInResult::SignedIn);
  }

  bool PumpUntil(const std::function<bool()>& done) {
    return test::PumpUntil([&] { Pump(); }, done);
  }
  void Pump() {
    for (auto& device : devices) device->Pump();
  }

  template <typename Operation>
  SignInResult Await(Operation&& operation) {
    return test::AwaitSignIn([&] { Pump(); }, std::forward<Operation>(operation));
  }

  // Issues one request of the REST client with a status for its caller and waits for its answer.
  template <typename Issue>
  RestAnswer Ask(Issue&& issue) {
    std::optional<RestAnswer> answer;
    EXPECT_NE(issue([&](const RestAnswer& got) { answer = got; }), 0u);
    EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    return answer.value_or(RestAnswer{});
  }
  RestAnswer Read(Device& device, const std::string& path) {
    return Ask([&](auto done) { return device.rest.GetTagged(path, done); });
  }
  RestAnswer PutIf(Device& device, const std::string& path, const std::string& json,
                   const Precondition& condition) {
    return Ask([&](auto done) { return device.rest.PutTextIf(path, json, condition, done); });
  }

  // Sends one conditional put from each device in the same moment and waits for both answers.
  std::array<RestAnswer, 2> Race(const std::string& path, const std::array<std::string, 2>& texts,
                                 const std::array<Precondition, 2>& conditions) {
    std::array<std::optional<RestAnswer>, 2> answers;
    for (int d = 0; d < 2; ++d)
      EXPECT_NE(devices[d]->rest.PutTextIf(path, texts[d], conditions[d],
                                           [&answers, d](const RestAnswer& got) { answers[d] = got; }),
                0u);
    EXPECT_TRUE(PumpUntil([&] { return answers[0].has_value() && answers[1].has_value(); }));
    return {answers[0].value_or(RestAnswer{}), answers[1].value_or(RestAnswer{})};
  }

  test::ServicesProcess services;
  std::array<std::unique_ptr<Device>, 2> devices;
  Device& one() { return *devices[0]; }
  Device& other() { return *devices[1]; }
};

constexpr const char* kBoard = "LeaderBoardCPR.json";

TEST_F(ConditionalWritesTest, AWriteWithAStaleTagIsRefusedAndLeavesTheOtherDevicesWrite) {
  const RestAnswer first = Read(one(), kBoard);
  ASSERT_EQ(first.status, 200);
  ASSERT_FALSE(first.etag.empty());
  EXPECT_EQ(Read(other(), kBoard).etag, first.etag);

  const RestAnswer written =
      PutIf(other(), kBoard, R"({"dTopPlayersNames":["other"]})", Precondition::Matching(first.etag));
  ASSERT_EQ(written.status, 200);
  EXPECT_NE(written.etag, first.etag);  // the write's answer carries the node's new tag

  const RestAnswer stale =
      PutIf(one(), kBoard, R"({"dTopPlayersNames":["one"]})", Precondition::Matching(first.etag));
  EXPECT_TRUE(stale.preconditionFailed());
  EXPECT_EQ(stale.body, "");
  const RestAnswer now = Read(one(), kBoard);
  EXPECT_EQ(now.body, R"({"dTopPlayersNames":["other"]})");
  EXPECT_EQ(now.etag, written.etag);
  // Read again, the same write goes through.
  EXPECT_EQ(PutIf(one(), kBoard, R"({"dTopPlayersNames":["one"]})", Precondition::Matching(now.etag)).status,
            200);

  // A delete with a stale tag leaves the node; a missing node has no tag and matches none.
  ASSERT_EQ(Await([&](auto done) { one().session->CreateAccount("amy", "pw", done); }),
            SignInResult::SignedIn);
  const std::string record = "Players/amy.json";
  const RestAnswer created = PutIf(one(), record, R"({"Coins":1})", Precondition::Absent());
  ASSERT_EQ(created.status, 200);
  ASSERT_EQ(PutIf(one(), record, R"({"Coins":2})", Precondition::Matching(created.etag)).status, 200);
  EXPECT_TRUE(Ask([&](auto done) {
                return one().rest.DeleteIf(record, Precondition::Matching(created.etag), done);
              }).preconditionFailed());
  const RestAnswer kept = Read(one(), record);
  EXPECT_EQ(kept.body, R"({"Coins":2})");
  EXPECT_EQ(Ask([&](auto done) {
              return one().rest.DeleteIf(record, Precondition::Matching(kept.etag), done);
            }).status,
            200);
  const RestAnswer gone = Read(one(), record);
  EXPECT_EQ(gone.body, "null");
  EXPECT_EQ(gone.etag, "");
  EXPECT_TRUE(PutIf(one(), record, "{}", Precondition::Matching(kept.etag)).preconditionFailed());
}

TEST_F(ConditionalWritesTest, OfTwoRacingConditionalWritesExactlyOneWins) {
  // Read-modify-write of the shared leaderboard from two devices holding the same tag.
  for (int round = 0; round < 5; ++round) {
    const RestAnswer seen = Read(one(), kBoard);
    ASSERT_EQ(Read(other(), kBoard).etag, seen.etag) << round;
    const std::array<std::string, 2> texts = {
        R"({"dTopPlayersNames":["one)" + std::to_string(round) + R"("]})",
        R"({"dTopPlayersNames":["other)" + std::to_string(round) + R"("]})"};
    const auto answers =
        Race(kBoard, texts, {Precondition::Matching(seen.etag), Precondition::Matching(seen.etag)});
    ASSERT_EQ(answers[0].ok() + answers[1].ok(), 1) << answers[0].status << " " << answers[1].status;
    const int winner = answers[0].ok() ? 0 : 1;
    EXPECT_TRUE(answers[1 - winner].preconditionFailed()) << round;
    const RestAnswer after = Read(one(), kBoard);
    EXPECT_EQ(after.body, texts[winner]) << round;
    EXPECT_EQ(after.etag, answers[winner].etag) << round;
  }

  // Exclusive creation of an e-mail key by two accounts: one creates it and so owns it.
  ASSERT_EQ(Await([&](auto done) { one().session->CreateAccount("amy", "pw-a", done); }),
            SignInResult::SignedIn);
  ASSERT_EQ(Await([&](auto done) { other().session->CreateAccount("bob", "pw-b", done); }),
            SignInResult::SignedIn);
  const std::string email = "PlayersEmails/sam.json";
  const auto answers = Race(email, {R"({"PlayerName":"amy"})", R"({"PlayerName":"bob"})"},
                            {Precondition::Absent(), Precondition::Absent()});
  ASSERT_EQ(answers[0].ok() + answers[1].ok(), 1) << answers[0].status << " " << answers[1].status;
  const int winner = answers[0].ok() ? 0 : 1;
  // Refused either way: by the condition, or by the access rule once the winner's write has made the
  // record the winner's own (the gate decides before the store checks the condition).
  const RestAnswer& loser = answers[1 - winner];
  EXPECT_TRUE(loser.preconditionFailed() || loser.status == 403) << loser.status;
  const RestAnswer stored = Read(one(), email);
  EXPECT_EQ(stored.body, winner == 0 ? R"({"PlayerName":"amy"})" : R"({"PlayerName":"bob"})");
  // The loser may not write it even with its current tag.
  EXPECT_EQ(PutIf(*devices[1 - winner], email, "{}", Precondition::Matching(stored.etag)).status, 403);
}

}  // namespace
}  // namespace hatchery
