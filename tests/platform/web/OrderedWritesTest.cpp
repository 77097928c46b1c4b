/*
 * Checks that OrderedWrites sends writes of one path strictly one after another while other paths
 * go ahead. Writes travel through a proxy that can hold or fail a chosen request, which makes the
 * order of events certain instead of a matter of timing. The stored result is read by a second
 * client that goes straight to the services, so a held request does not block the checks. Requests
 * advance only while the shared HttpClient instance is pumped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "platform/web/HttpClient.h"
#include "platform/web/OrderedWrites.h"
#include "platform/web/RestClient.h"
#include "services/ServicesClient.h"
#include "support/DelayingProxy.h"
#include "support/ServicesProcess.h"

namespace hatchery {
namespace {

using test::PumpUntil;

// The real services behind a proxy that can hold back or fail one request.
class OrderedWritesTest : public ::testing::Test {
 protected:
  // Each step needs the one before: the proxy and the token need running services, the REST client
  // needs the proxy's address, and the writes go out through the REST client.
  void SetUp() override {
    services.start();
    proxy.emplace(services.port());
    const std::string developer = test::developerToken(services);  // may write every node
    client.emplace(services, developer);
    rest.emplace(proxy->DatabaseUrl());
    rest->SetCredentials("Bearer " + developer);
    writes.emplace(*rest);
  }
  // The HTTP client is shared by the whole process, so requests left over here could otherwise
  // call back into objects of a finished test.
  void TearDown() override { HttpClient::Instance().CancelAll(); }

  // Both conditions are needed: after Forget the queue is idle although a request already sent may
  // still be out.
  bool Settled() {
    return PumpUntil(HttpClient::Instance(),
                     [&] { return writes->Idle() && HttpClient::Instance().InFlight() == 0; });
  }
  // Pumps for a fixed time, for checks that something does not happen and so offers no condition
  // to wait for.
  void PumpFor(std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
      HttpClient::Instance().Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::string Stored(const std::string& path) { return client->get("/db/" + path).body; }

  test::ServicesProcess services;
  std::optional<test::DelayingProxy> proxy;
  std::optional<test::ServicesClient> client;
  std::optional<RestClient> rest;
  std::optional<OrderedWrites> writes;
};

TEST_F(OrderedWritesTest, AWriteTakenBehindAnotherLeavesOnlyWhenThatOneHasFinished) {
  struct Case {
    const char* what;
    bool fail;    // the first write is answered with an error instead of being held back
    bool remove;  // the later write is a delete
  } cases[] = {{"put after a slow put", false, false},
               {"delete after a slow put", false, true},
               {"put after a failed put", true, false}};
  std::vector<std::string> answered;  // what the watcher saw: path and body
  writes->WatchAnswers(
      [&](const std::string& path, const std::string& json) { answered.push_back(path + json); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answered.clear();
    // Gives each case its own node, Players/p.json, Players/d.json and Players/fp.json, so no case
    // sees what another stored.
    const std::string path = std::string("Players/") + (c.fail ? "f" : "") + (c.remove ? "d" : "p") + ".json";
    if (c.fail) {
      proxy->FailNext("/db/" + path);
    } else {
      proxy->HoldNext("/db/" + path);
    }
    writes->PutText(path, R"({"n":1})");
    if (!c.fail) {
      // The first write must be at the proxy before the second is made, or the second would not be
      // waiting behind a request in progress.
      ASSERT_TRUE(PumpUntil(HttpClient::Instance(), [&] { return proxy->Holding(); }));
    }
    if (c.remove) {
      writes->Delete(path);
    } else {
      writes->PutText(path, R"({"n":2})");
    }
    EXPECT_TRUE(writes->Busy(path));
    // A second write let out too early would reach the database in this time, and the held one
    // would then overwrite it on release, leaving {"n":1} stored.
    PumpFor(std::chrono::milliseconds(200));
    proxy->Release();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored(path), c.remove ? "null" : R"({"n":2})");
    EXPECT_FALSE(writes->Busy(path));
    std::vector<std::string> expected;  // only successful answers, in order; a delete stores no body
    if (!c.fail) expected.push_back(path + R"({"n":1})");
    // The watcher gets an empty text for a delete, so its entry is the path alone.
    expected.push_back(c.remove ? path : path + R"({"n":2})");
    EXPECT_EQ(answered, expected);
  }
}

TEST_F(OrderedWritesTest, WritesOfOtherPathsDoNotWait) {
  proxy->HoldNext("/db/Players/slow.json");
  writes->PutText("Players/slow.json", "1");
  ASSERT_TRUE(PumpUntil(HttpClient::Instance(), [&] { return proxy->Holding(); }));
  // Shares its last part with the held path but not its folder, so waiting must go by the whole
  // path.
  writes->PutText("EggsData/slow.json", "2");
  writes->PutText("Players/fast.json", "3");
  ASSERT_TRUE(PumpUntil(HttpClient::Instance(), [&] { return !writes->Busy("Players/fast.json"); }));
  EXPECT_EQ(Stored("Players/fast.json"), "3");
  EXPECT_EQ(Stored("EggsData/slow.json"), "2");
  EXPECT_TRUE(writes->Busy("Players/slow.json"));
  proxy->Release();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("Players/slow.json"), "1");
}

TEST_F(OrderedWritesTest, ARefusedPathHoldsNothingAndForgottenWritesAreNeverSent) {
  writes->PutText("Players/.json", "1");  // an empty key: the client refuses to send it
  EXPECT_TRUE(writes->Idle());

  proxy->HoldNext("/db/Players/bob.json");
  writes->PutText("Players/bob.json", "1");
  ASSERT_TRUE(PumpUntil(HttpClient::Instance(), [&] { return proxy->Holding(); }));
  writes->PutText("Players/bob.json", "2");
  // Drops the waiting "2", but "1" has already left and still completes, which is why one request
  // passes the proxy.
  writes->Forget();
  EXPECT_TRUE(writes->Idle());
  proxy->Release();
  ASSERT_TRUE(Settled());
  // Leaves time for a write that was wrongly kept to go out after the release.
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Stored("Players/bob.json"), "1");
  EXPECT_EQ(proxy->Passed("/db/Players/bob.json"), 1);

  writes->PutText("Players/bob.json", "3");  // a forgotten path takes writes at once again
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("Players/bob.json"), "3");
}

}  // namespace
}  // namespace hatchery
