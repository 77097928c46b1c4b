/*
 * Runs coroutine and callback requests against a local test server and checks what arrives, and
 * when. A test scripts the server, starts a routine on a scene component and steps frames until
 * the reply shows up in a variable the test can see. Holding a reply and releasing it later keeps
 * a request out while the scene changes, the process state is reset or a second request is
 * answered. The waits go by conditions such as InFlight() or Requests(), not by a fixed number of
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/web/RestClient.h"
#include "platform/web/WebGet.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

struct Fetcher : Component {
  // Points into the fixture, so a test can still look at the result after a scene change has
  // removed this component.
  std::optional<std::string>* out = nullptr;
  Routine Fetch(std::string url) {
    std::string text = co_await WebGet(std::move(url));
    *out = std::move(text);
  }
};

struct Counter {
  std::int64_t NextID = 0;
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("NextID", self.NextID);
  }
};

class WebGetTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("Web", [&](Scene& s) { fetcher = &s.CreateObject("f").AddComponent<Fetcher>(); });
    fetcher->out = &text;
  }

  test::TestServer server;
  Fetcher* fetcher = nullptr;
  // No value means that no routine has resumed yet. A failed request gives an empty string, which
  // does count as a value.
  std::optional<std::string> text;
};

TEST_F(WebGetTest, RoutineResumesWithTheReplyText) {
  server.Store("version.txt", "1.0.3");
  fetcher->StartCoroutine(fetcher->Fetch(server.BaseUrl() + "version.txt"));
  ASSERT_TRUE(FramesUntil([&] { return text.has_value(); }));
  EXPECT_EQ(*text, "1.0.3");
}

TEST_F(WebGetTest, FailedRequestResumesWithTheEmptyText) {
  server.Answer("version.txt", 503, "busy");
  fetcher->StartCoroutine(fetcher->Fetch(server.BaseUrl() + "version.txt"));
  ASSERT_TRUE(FramesUntil([&] { return text.has_value(); }));
  EXPECT_EQ(*text, "");
  // Without this the second wait would end at once on the first failure's empty string.
  text.reset();
  test::ClosedPort closed;
  fetcher->StartCoroutine(fetcher->Fetch(closed.BaseUrl()));
  ASSERT_TRUE(FramesUntil([&] { return text.has_value(); }));
  EXPECT_EQ(*text, "");
}

TEST_F(WebGetTest, RoutineEndsWithItsComponentBeforeTheReply) {
  server.Hold("slow.txt");
  fetcher->StartCoroutine(fetcher->Fetch(server.BaseUrl() + "slow.txt"));
  // The scene may change only once the server has the request; otherwise the test would not cover
  // a reply that is still due.
  ASSERT_TRUE(FramesUntil([&] { return server.Requests() == 1; }));
  LoadScene("Other", [](Scene& s) { s.CreateObject("x"); });  // the fetcher and its routine are gone
  server.Release();
  ASSERT_TRUE(FramesUntil([&] { return HttpClient::Instance().InFlight() == 0; }));
  // Two more frames give a late resumption the chance to write the text before the check.
  Frames(2);
  EXPECT_FALSE(text.has_value());
}

struct PairFetcher : Component {
  std::vector<std::string> got;
  Routine FetchTwo(std::string first, std::string second) {
    WebGet a(std::move(first)), b(std::move(second));
    a.Start();
    b.Start();
    // The replies are taken in the order of the awaits, not of their arrival. The second one comes
    // first in the test below and is kept until this routine awaits it.
    std::string one = co_await a;
    std::string two = co_await b;
    got = {one, two};
  }
};

TEST_F(WebGetTest, StartedGetsAreOnTheirWayTogetherAndAnAnsweredOneResumesAtOnce) {
  server.Store("a.txt", "first");
  server.Store("b.txt", "second");
  server.Hold("a.txt");
  PairFetcher* pair = nullptr;
  LoadScene("Pair", [&](Scene& s) { pair = &s.CreateObject("p").AddComponent<PairFetcher>(); });
  pair->StartCoroutine(pair->FetchTwo(server.BaseUrl() + "a.txt", server.BaseUrl() + "b.txt"));
  // The second is answered while the routine still waits for the first.
  ASSERT_TRUE(FramesUntil([&] { return server.Requests() == 2 && HttpClient::Instance().InFlight() == 1; }));
  EXPECT_TRUE(pair->got.empty());
  server.Release();
  ASSERT_TRUE(FramesUntil([&] { return !pair->got.empty(); }));
  EXPECT_EQ(pair->got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WebGetTest, RestContinuationRunsAfterASceneChange) {
  server.Store("NextID.json", R"({"NextID":6})");
  server.Hold("NextID.json");
  RestClient& rest = RestClient::Instance();
  rest.SetBaseUrl(server.BaseUrl());
  std::optional<std::int64_t> got;
  rest.Get<Counter>("NextID.json",
                    [&](std::optional<Counter> record) { got = record ? record->NextID : -1; });
  Frames(1);
  LoadScene("Other", [](Scene& s) { s.CreateObject("x"); });
  server.Release();
  ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
  EXPECT_EQ(*got, 6);
  // The client is a shared instance, while the server behind this address ends with the fixture.
  rest.SetBaseUrl({});
}

TEST_F(WebGetTest, ProcessResetDropsRequestsStillOut) {
  server.Hold("slow.txt");
  bool called = false;
  HttpClient::Instance().Get(server.BaseUrl() + "slow.txt", {}, [&](const HttpResponse&) { called = true; });
  RestClient::Instance().SetCredentials("Bearer t");
  ResetProcessState();
  EXPECT_EQ(HttpClient::Instance().InFlight(), 0u);
  EXPECT_EQ(RestClient::Instance().Headers(), HttpHeaders{"Authorization;"});
  server.Release();
  Frames(3);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace hatchery
