/*
 * Runs HttpClient against a local test server and checks how requests complete, fail, are
 * cancelled and are dropped. Starting a request only hands it over; its callback runs later, on
 * the thread that pumps the client, so the tests pump until a captured variable changes. The
 * server can hold an answer back, which keeps a request in flight for as long as a test needs. The
 * fixture also gathers log lines, because a failed request or a throwing callback must leave
 * exactly one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "platform/engine/Log.h"
#include "platform/web/HttpClient.h"

namespace hatchery {
namespace {

using test::PumpUntil;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each stored line is the level character followed by the text, so an error reads "E" and then
    // its message.
    Log::SetHook([this](char level, std::string_view line) { log.push_back(level + std::string(line)); });
  }
  // The hook captures the fixture, so it has to go before the fixture does, or the next log line
  // would write into a destroyed vector.
  void TearDown() override { Log::SetHook({}); }

  // Runs one request to completion and returns what its callback got.
  HttpResponse Finish(HttpClient::RequestId id, const std::optional<HttpResponse>& got) {
    // `got` is a reference to the caller's variable, so it may still be empty when this is called;
    // the callback fills it during the pumping below.
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(PumpUntil(client, [&] { return got.has_value(); }));
    return got.value_or(HttpResponse{});
  }

  // Members are destroyed in reverse order, so the client goes before the server it talks to.
  test::TestServer server;
  HttpClient client;
  std::vector<std::string> log;
};

TEST_F(HttpClientTest, MethodsReachTheServerAndCompleteOnTheCallingThread) {
  std::optional<HttpResponse> put, get, removed;
  // A default id matches no running thread, so the comparison below also proves that the callback
  // set it.
  std::thread::id callbackThread;
  auto id =
      client.Put(server.BaseUrl() + "node.json", R"({"a":1})", {"X-Probe: yes"}, [&](const HttpResponse& r) {
        put = r;
        callbackThread = std::this_thread::get_id();
      });
  EXPECT_TRUE(Finish(id, put).ok);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(server.Stored("node.json"), R"({"a":1})");
  EXPECT_EQ(server.LastHeader("X-Probe"), "yes");
  EXPECT_EQ(server.LastHeader("Content-Type"), "application/json");

  id = client.Get(server.BaseUrl() + "node.json", {}, [&](const HttpResponse& r) { get = r; });
  const HttpResponse got = Finish(id, get);
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, R"({"a":1})");

  id = client.Delete(server.BaseUrl() + "node.json", {}, [&](const HttpResponse& r) { removed = r; });
  EXPECT_TRUE(Finish(id, removed).ok);
  EXPECT_FALSE(server.Stored("node.json").has_value());
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, FailuresYieldTheEmptyTextAndOneLogLine) {
  server.Answer("missing.json", 404, "not here");
  server.Answer("broken.json", 500, "stack trace");
  test::SilentSocket silent;
  test::ClosedPort closed;
  // Short limits, so the socket that never answers costs the test a fraction of a second instead
  // of the client's usual wait.
  client.SetLimits({std::chrono::milliseconds(2000), std::chrono::milliseconds(300)});
  const std::string urls[] = {
      server.BaseUrl() + "missing.json",
      server.BaseUrl() + "broken.json",
      closed.BaseUrl() + "x.json",
      silent.BaseUrl() + "hangs.json",  // accepted, never answered: the total limit ends it
      "file:///etc/hostname",           // only http and https are spoken
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    log.clear();
    std::optional<HttpResponse> got;
    const HttpResponse response = Finish(client.Get(url, {}, [&](const HttpResponse& r) { got = r; }), got);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.body, "");
    ASSERT_EQ(log.size(), 1u);
    // The body of an error answer stays out of the log as well as out of the response.
    EXPECT_EQ(log[0].find("stack trace"), std::string::npos);
  }
}

TEST_F(HttpClientTest, ManyRequestsInFlightEachCompleteOnceWithTheirOwnBody) {
  constexpr int kCount = 40;
  std::vector<int> calls(kCount, 0);
  std::vector<std::string> bodies(kCount);
  for (int i = 0; i < kCount; ++i) {
    // Each node holds its own number, such as 35 for n5, so an answer handed to the wrong callback
    // shows up. Even n0 stores "0", which differs from the empty text of a failure.
    server.Store("n" + std::to_string(i) + ".json", std::to_string(i * 7));
    client.Get(server.BaseUrl() + "n" + std::to_string(i) + ".json", {}, [&, i](const HttpResponse& r) {
      ++calls[i];
      bodies[i] = r.body;
    });
  }
  // Nothing has been pumped yet, so no request can have completed and all 40 still count.
  EXPECT_EQ(client.InFlight(), static_cast<std::size_t>(kCount));
  ASSERT_TRUE(PumpUntil(client, [&] { return client.InFlight() == 0; }));
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(calls[i], 1) << i;
    EXPECT_EQ(bodies[i], std::to_string(i * 7)) << i;
  }
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  server.Hold("held.json");
  bool heldCalled = false;
  const auto held =
      client.Get(server.BaseUrl() + "held.json", {}, [&](const HttpResponse&) { heldCalled = true; });
  // Waits until the server has seen the request, so the cancel meets one that is really out. The
  // second cancel then finds nothing and returns false.
  ASSERT_TRUE(PumpUntil(client, [&] { return server.Requests() == 1; }));
  EXPECT_TRUE(client.Cancel(held));
  EXPECT_FALSE(client.Cancel(held));
  EXPECT_EQ(client.InFlight(), 0u);
  server.Release();

  // A callback may cancel another request that is still out.
  server.Hold("held2.json");
  bool secondCalled = false;
  const auto second =
      client.Get(server.BaseUrl() + "held2.json", {}, [&](const HttpResponse&) { secondCalled = true; });
  bool firstDone = false;
  client.Get(server.BaseUrl() + "free.json", {}, [&](const HttpResponse&) {
    firstDone = true;
    // This cancels while the client is delivering another answer, so delivery must cope with its
    // set of requests changing underneath it.
    EXPECT_TRUE(client.Cancel(second));
  });
  ASSERT_TRUE(PumpUntil(client, [&] { return firstDone; }));
  server.Release();
  bool lastDone = false;
  // One more full round trip after the release gives a late answer to either cancelled request the
  // chance to arrive before the flags are checked.
  client.Get(server.BaseUrl() + "free.json", {}, [&](const HttpResponse&) { lastDone = true; });
  ASSERT_TRUE(PumpUntil(client, [&] { return lastDone; }));
  EXPECT_FALSE(heldCalled);
  EXPECT_FALSE(secondCalled);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
  int done = 0;
  client.Get(server.BaseUrl() + "a.json", {}, [&](const HttpResponse&) {
    ++done;
    throw std::runtime_error("scene object missing");
  });
  client.Get(server.BaseUrl() + "b.json", {}, [&](const HttpResponse&) { ++done; });
  // Both callbacks count before anything is thrown, so 2 is reached only if the exception does not
  // stop the pumping, whichever answer comes first.
  ASSERT_TRUE(PumpUntil(client, [&] { return done == 2; }));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "ERequest callback failed: scene object missing");
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
  server.Store("next.json", "2");
  std::string chained;
  client.Get(server.BaseUrl() + "first.json", {}, [&](const HttpResponse&) {
    // The inner request starts while the outer answer is still being delivered, and the same
    // pumping loop must carry it to its end.
    client.Get(server.BaseUrl() + "next.json", {}, [&](const HttpResponse& r) { chained = r.body; });
  });
  ASSERT_TRUE(PumpUntil(client, [&] { return !chained.empty(); }));
  EXPECT_EQ(chained, "2");
}

TEST(HttpClientShutdown, DestroyingTheClientWithRequestsInFlightDropsThemSafely) {
  test::TestServer server;
  test::SilentSocket silent;
  server.Hold("held.json");
  auto owned = std::make_shared<int>(1);
  std::weak_ptr<int> watch = owned;
  bool called = false;
  {
    HttpClient client;
    client.Get(server.BaseUrl() + "held.json", {}, [&, owned](const HttpResponse&) { called = true; });
    client.Put(silent.BaseUrl() + "x.json", "{}", {}, [&, owned](const HttpResponse&) { called = true; });
    // From here the two callbacks are the only owners of the integer, so `watch` expires only once
    // both have been destroyed.
    owned.reset();
    // At least one request has reached the server by now, so the destructor meets an exchange in
    // progress and not just queued work.
    ASSERT_TRUE(PumpUntil(client, [&] { return server.Requests() >= 1; }));
  }
  EXPECT_FALSE(called);
  EXPECT_TRUE(watch.expired());  // the callbacks and what they held are gone with the client
}

}  // namespace
}  // namespace hatchery
