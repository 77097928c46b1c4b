#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestServer.h"
#include "platform/engine/Log.h"
#include "platform/web/PathKey.h"
#include "platform/web/RestClient.h"

namespace hatchery {
namespace {

using test::PumpUntil;

// Sample record for the typed calls. Self is deduced, so one field list can bind to a const record
// being written and to a mutable one being filled.
struct Counter {
  std::int64_t NextID = 0;
  std::string Note = "default";

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("NextID", self.NextID);
    field("Note", self.Note);
  }
};

// What one Get delivered: the reply (with or without a record) or the failure.
struct GetOutcome {
  int replies = 0;
  int failures = 0;
  std::optional<Counter> record;
};

class RestClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetHook([this](char, std::string_view line) { log.emplace_back(line); });
  }
  // The hook captures this fixture, so it has to be removed before the fixture and its log vector
  // are destroyed.
  void TearDown() override { Log::SetHook({}); }

  // Turns one asynchronous read into a plain return value. The continuations write to locals by
  // reference, so the pump loop has to run before the function returns. Counters instead of flags
  // would show a reply and a failure both delivered in the same pump.
  GetOutcome GetCounter(RestClient& client, const std::string& path) {
    GetOutcome outcome;
    bool finished = false;
    const auto id = client.Get<Counter>(
        path,
        [&](std::optional<Counter> record) {
          ++outcome.replies;
          outcome.record = std::move(record);
          finished = true;
        },
        [&] {
          ++outcome.failures;
          finished = true;
        });
    // An id of 0 means the request was refused at once and no continuation will come, as the
    // refused-path test shows.
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(PumpUntil(http, [&] { return finished; }));
    return outcome;
  }

  // The flag is taken by reference, so the loop sees the caller's variable change when the
  // continuation runs. It also makes the usual call form work, where the request is issued inside
  // the argument list next to its flag.
  bool Wait(RestClient::RequestId id, const bool& finished) {
    EXPECT_NE(id, 0u);
    return PumpUntil(http, [&] { return finished; });
  }

  // Declaration order matters: the REST client is built from the server's port and the HTTP
  // client, so both must exist before it and are destroyed after it.
  test::TestServer server;
  // Both limits are far below the 30 seconds PumpUntil allows, so a request to a socket that does
  // not answer ends as a failure before the loop gives up.
  HttpClient http{HttpLimits{std::chrono::milliseconds(2000), std::chrono::milliseconds(300)}};
  RestClient rest{server.BaseUrl(), http};
  std::vector<std::string> log;
};

TEST_F(RestClientTest, RecordRoundTripsThroughTheServer) {
  bool stored = false;
  bool okSeen = false;
  Counter counter{9, "x"};
  const auto id = rest.Put("NextID.json", counter, [&](bool ok) {
    okSeen = ok;
    stored = true;
  });
  counter.NextID = 10;  // the body was made when the put was issued
  ASSERT_TRUE(Wait(id, stored));
  EXPECT_TRUE(okSeen);
  // The exact text pins both the field order given by Fields and the compact form without spaces.
  EXPECT_EQ(server.Stored("NextID.json"), R"({"NextID":9,"Note":"x"})");

  const GetOutcome got = GetCounter(rest, "NextID.json");
  EXPECT_EQ(got.replies, 1);
  ASSERT_TRUE(got.record.has_value());
  EXPECT_EQ(got.record->NextID, 9);
  EXPECT_EQ(got.record->Note, "x");

  bool deleted = false;
  ASSERT_TRUE(Wait(rest.Delete("NextID.json", [&](bool) { deleted = true; }), deleted));
  EXPECT_FALSE(server.Stored("NextID.json").has_value());
  // The server answers a missing node with null, so this read is a reply without a record and not
  // a failure.
  EXPECT_FALSE(GetCounter(rest, "NextID.json").record.has_value());
}

TEST_F(RestClientTest, NullAndUnreadableBodiesGiveNoRecord) {
  struct Case {
    const char* body;
    bool logged;
  };
  // A null body, with or without surrounding white space, is the normal sign of a missing node and
  // stays silent. Markup, an array and a bare number cannot fill a record, so they give an empty
  // reply plus one log line.
  const Case cases[] = {
      {"null", false}, {" null\n", false}, {"<html>secret page</html>", true}, {"[1,2]", true}, {"7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    log.clear();
    server.Store("Players/p.json", c.body);
    const GetOutcome got = GetCounter(rest, "Players/p.json");
    EXPECT_EQ(got.replies, 1);
    EXPECT_EQ(got.failures, 0);
    EXPECT_FALSE(got.record.has_value());
    ASSERT_EQ(log.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      // The message may report the unreadable body but must not quote it; the markup case carries
      // the word searched for here.
      EXPECT_EQ(log[0].find("secret"), std::string::npos);
    }
  }
}

TEST_F(RestClientTest, FailedAndTimedOutReadsCallOnlyTheFailureContinuation) {
  server.Answer("Players/denied.json", 401, R"({"error":"no"})");
  rest.SetCredentials("Bearer hush-hush");
  test::SilentSocket silent;
  RestClient toSilent{silent.BaseUrl(), http};
  test::ClosedPort closed;
  RestClient toClosed{closed.BaseUrl(), http};

  // Three kinds of failure go through the same checks: a 401 answer, a connection that gets no
  // reply, and a port that nobody listens on. Each must give one failure call and one log line,
  // without the credential text.
  for (RestClient* client : {&rest, &toSilent, &toClosed}) {
    log.clear();
    const GetOutcome got = GetCounter(*client, "Players/denied.json");
    EXPECT_EQ(got.replies, 0);
    EXPECT_EQ(got.failures, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].find("hush"), std::string::npos);
  }
  // Without a failure continuation nothing is called at all.
  int replies = 0;
  toSilent.Get<Counter>("Players/a.json", [&](std::optional<Counter>) { ++replies; });
  // No continuation will report this failure, so the end is recognised by the HTTP client having
  // nothing left in flight.
  ASSERT_TRUE(PumpUntil(http, [&] { return http.InFlight() == 0; }));
  EXPECT_EQ(replies, 0);
}

TEST_F(RestClientTest, EveryRequestCarriesTheCredentialsHeader) {
  // Before sign-in the header goes out with an empty value ("Name;" is libcurl's form for that).
  EXPECT_EQ(rest.Headers(), HttpHeaders{"Authorization;"});
  rest.SetCredentials("Bearer token-1");
  EXPECT_EQ(rest.Headers(), HttpHeaders{"Authorization: Bearer token-1"});
  bool done = false;
  ASSERT_TRUE(Wait(rest.Put("a.json", Counter{}, [&](bool) { done = true; }), done));
  EXPECT_EQ(server.LastHeader("Authorization"), "Bearer token-1");
  GetCounter(rest, "a.json");
  EXPECT_EQ(server.LastHeader("Authorization"), "Bearer token-1");
  // Without this reset, Wait would return at once on the flag left by the put, and the header
  // check would look at an earlier request.
  done = false;
  ASSERT_TRUE(Wait(rest.Delete("a.json", [&](bool) { done = true; }), done));
  EXPECT_EQ(server.LastHeader("Authorization"), "Bearer token-1");
}

TEST_F(RestClientTest, KeyedPathAddressesExactlyOneNode) {
  bool done = false;
  // Slash, question mark and hash would otherwise split the name into a further path level, a
  // query and a fragment. Escaped as %2F, %3F and %23 they stay inside one node name.
  ASSERT_TRUE(
      Wait(rest.Put("Players/" + PathKey("a/b?c#d") + ".json", Counter{}, [&](bool) { done = true; }), done));
  EXPECT_EQ(server.LastTarget(), "/Players/a%2Fb%3Fc%23d.json");
}

// An empty name, an empty or dot-dot segment and a leading slash are all refused locally. The call
// returns 0, runs no continuation and logs one line, so the three operations give three lines per
// path.
TEST_F(RestClientTest, PathsThatWouldAddressAParentAreRefused) {
  for (const char* path : {"", ".json", "Players/.json", "Players//x.json", "Players/../x.json",
                           "Players/..json", "/Players/x.json"}) {
    SCOPED_TRACE(path);
    log.clear();
    int calls = 0;
    EXPECT_EQ(rest.Get<Counter>(
                  path, [&](std::optional<Counter>) { ++calls; }, [&] { ++calls; }),
              0u);
    EXPECT_EQ(rest.Put(path, Counter{}, [&](bool) { ++calls; }), 0u);
    EXPECT_EQ(rest.Delete(path, [&](bool) { ++calls; }), 0u);
    // Gives a continuation queued for later the chance to run before the count is checked.
    http.Pump();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.size(), 3u);
  }
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(RestClientTest, RequestsOutliveTheClientThatIssuedThem) {
  server.Store("NextID.json", R"({"NextID":12})");
  std::optional<Counter> got;
  {
    // The client is destroyed at the closing brace while its request is still unpumped. The result
    // variable lives outside the block because the continuation writes to it later.
    RestClient shortLived{server.BaseUrl(), http};
    shortLived.Get<Counter>("NextID.json", [&](std::optional<Counter> record) { got = record; });
  }
  ASSERT_TRUE(PumpUntil(http, [&] { return got.has_value(); }));
  EXPECT_EQ(got->NextID, 12);
}

// Counts the renewals it is asked for and hands out a new header value each time.
class CountingCredentials : public Credentials {
 public:
  explicit CountingCredentials(bool renews) : renews_(renews) {}
  // The value follows the counter: "Bearer t0" before the first renewal and "Bearer t1" after it,
  // so the header received by the server tells which credentials a request used.
  std::string HeaderValue() const override { return "Bearer t" + std::to_string(renewals); }
  // Answers synchronously. The counter rises and the hook runs before done is called, so a request
  // sent again from within done already finds the new header value and the changed server.
  void Renew(std::function<void(bool)> done) override {
    ++renewals;
    if (onRenew) onRenew();
    done(renews_);
  }
  int renewals = 0;
  std::function<void()> onRenew;

 private:
  bool renews_;
};

TEST_F(RestClientTest, ARefusedSessionIsRenewedOnceAndTheRequestSentAgain) {
  for (const bool renews : {true, false}) {
    SCOPED_TRACE(renews);
    auto credentials = std::make_shared<CountingCredentials>(renews);
    rest.SetCredentialSource(credentials);
    server.Answer("Players/p.json", 401, R"({"error":"session expired or unknown"})");
    // The server's count runs on over both rounds, so the test compares differences. A successful
    // renewal gives two requests, the first and its repeat; a failed one leaves it at one.
    const int before = server.Requests();
    bool finished = false;
    // Starts as true, so the false expected below can only have come from the continuation.
    bool okSeen = true;
    ASSERT_TRUE(Wait(rest.PutText("Players/p.json", "{}",
                                  [&](bool ok) {
                                    okSeen = ok;
                                    finished = true;
                                  }),
                     finished));
    EXPECT_FALSE(okSeen);
    EXPECT_EQ(credentials->renewals, 1);  // a second 401 is the answer, not a reason to loop
    EXPECT_EQ(server.Requests() - before, renews ? 2 : 1);
    if (renews) {
      EXPECT_EQ(server.LastHeader("Authorization"), "Bearer t1");
    }
  }
  // Other refusals are answers too: nothing is renewed or repeated.
  auto credentials = std::make_shared<CountingCredentials>(true);
  rest.SetCredentialSource(credentials);
  for (const int status : {403, 412, 500}) {
    server.Answer("Players/q.json", status, R"({"error":"no"})");
    const int before = server.Requests();
    RestAnswer got;
    bool finished = false;
    ASSERT_TRUE(Wait(rest.PutTextIf("Players/q.json", "{}", {},
                                    [&](const RestAnswer& answer) {
                                      got = answer;
                                      finished = true;
                                    }),
                     finished));
    EXPECT_EQ(got.status, status);
    EXPECT_EQ(server.Requests() - before, 1);
  }
  EXPECT_EQ(credentials->renewals, 0);
}

TEST_F(RestClientTest, TheResentRequestCarriesTheRenewedCredentials) {
  auto credentials = std::make_shared<CountingCredentials>(true);
  credentials->onRenew = [&] { server.StopAnswering("Players/p.json"); };  // the new token is accepted
  rest.SetCredentialSource(credentials);
  server.Store("Players/p.json", R"({"NextID":3})");
  // A fixed answer takes precedence over the stored node, so the first request gets 401 although
  // the record exists. The renewal hook removes that answer, and the repeat then reads the node.
  server.Answer("Players/p.json", 401, R"({"error":"expired"})");
  bool finished = false;
  RestAnswer got;
  ASSERT_TRUE(Wait(rest.GetTagged("Players/p.json",
                                  [&](const RestAnswer& answer) {
                                    got = answer;
                                    finished = true;
                                  }),
                   finished));
  EXPECT_TRUE(got.ok());
  EXPECT_EQ(got.body, R"({"NextID":3})");
  EXPECT_FALSE(got.etag.empty());
  EXPECT_EQ(server.LastHeader("Authorization"), "Bearer t1");
  EXPECT_EQ(credentials->renewals, 1);
}

TEST_F(RestClientTest, ConditionalWritesCarryTheirConditionAndTheCallerSeesTheStatus) {
  // Runs one tagged or conditional operation to its end. The caller's lambda receives the
  // continuation, issues the request with it and returns the id, and the answer comes back by
  // value.
  const auto ask = [&](auto&& issue) {
    RestAnswer got;
    bool finished = false;
    EXPECT_TRUE(Wait(issue([&](const RestAnswer& answer) {
                       got = answer;
                       finished = true;
                     }),
                     finished));
    return got;
  };
  // Exclusive creation: only while the node is missing.
  const RestAnswer created = ask([&](auto done) {
    return rest.PutIf("NextID.json", Counter{6, "a"}, Precondition::Absent(), done);
  });
  EXPECT_EQ(created.status, 200);
  EXPECT_EQ(server.LastHeader("If-None-Match"), "*");
  const RestAnswer again = ask([&](auto done) {
    return rest.PutIf("NextID.json", Counter{7, "b"}, Precondition::Absent(), done);
  });
  EXPECT_TRUE(again.preconditionFailed());
  EXPECT_EQ(server.Stored("NextID.json"), R"({"NextID":6,"Note":"a"})");

  // Compare-and-set: the tag of the read must still hold.
  const RestAnswer read = ask([&](auto done) { return rest.GetTagged("NextID.json", done); });
  EXPECT_EQ(read.body, R"({"NextID":6,"Note":"a"})");
  ASSERT_FALSE(read.etag.empty());
  // A write from elsewhere moves the node on. The creation made version 1 and this makes version
  // 2, so the put that carries "v1" gets 412. The put with "v2" succeeds and makes version 3,
  // which is why the later delete with "v2" fails too.
  server.Store("NextID.json", R"({"NextID":8,"Note":"other device"})");
  const RestAnswer stale = ask([&](auto done) {
    return rest.PutTextIf("NextID.json", R"({"NextID":7})", Precondition::Matching(read.etag), done);
  });
  EXPECT_EQ(stale.status, 412);
  EXPECT_EQ(server.LastHeader("If-Match"), read.etag);
  EXPECT_EQ(server.Stored("NextID.json"), R"({"NextID":8,"Note":"other device"})");
  const RestAnswer fresh = ask([&](auto done) { return rest.GetTagged("NextID.json", done); });
  EXPECT_NE(fresh.etag, read.etag);
  EXPECT_EQ(ask([&](auto done) {
              return rest.PutTextIf("NextID.json", R"({"NextID":9})", Precondition::Matching(fresh.etag),
                                    done);
            }).status,
            200);

  const RestAnswer staleDelete =
      ask([&](auto done) { return rest.DeleteIf("NextID.json", Precondition::Matching(fresh.etag), done); });
  EXPECT_TRUE(staleDelete.preconditionFailed());
  EXPECT_TRUE(server.Stored("NextID.json").has_value());
  // The plain operations send no condition.
  bool finished = false;
  ASSERT_TRUE(Wait(rest.Delete("NextID.json", [&](bool) { finished = true; }), finished));
  // The server forgets the previous request's headers when a new one arrives, so an If-Match from
  // the earlier calls cannot show up here.
  EXPECT_EQ(server.LastHeader("If-Match"), "(none)");
  EXPECT_FALSE(server.Stored("NextID.json").has_value());
}

}  // namespace
}  // namespace hatchery
