// The connectivity and version check against the version script of the real services, reached
// through a proxy that counts the probes and answers 502 while the services are down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnlinePanelsTest.h"
#include "online/InternetChecker.h"
#include "platform/engine/Time.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "scenes/ConnectivityPanels.h"
#include "support/DelayingProxy.h"

namespace hatchery {
namespace {

constexpr const char* kScript = "/GameVersion.php";
constexpr const char* kOnline = "Connected...";
constexpr const char* kOffline = "Please Check Your internet Connection...";

class InternetCheckerTest : public test::EngineTest {
 protected:
  void TearDown() override {
    Device::SetUrlOpener(nullptr);
    EngineTest::TearDown();
  }

  // The services answer `version`; `down` stops them again before the game starts.
  void Serve(const std::vector<std::string>& arguments = {}, bool down = false) {
    services.start(arguments);
    proxy.emplace(services.port());
    std::string base = proxy->DatabaseUrl();
    base.resize(base.size() - std::string("db/").size());
    Configuration::Set("urlGameVersion", base + (kScript + 1));
    if (down) services.stop();
  }
  void OpenScene() {
    LoadScene("Connectivity", [](Scene& scene) {
      scenes::BuildConnectivityCheck(scene, 150);
      scenes::Wire(scene, scenes::ConnectivityBindings());
    });
  }

  // Frames up to game time `until`, noting when each verdict and each probe's request came.
  void RunUntil(float until) {
    while (Time::time() < until) {
      const std::size_t lines = log.size();
      const int probes = proxy->Passed(kScript);
      test::StepFor(1.0f / 30);
      for (std::size_t i = lines; i < log.size(); ++i) {
        if (log[i] == std::string("I ") + kOnline) verdicts.push_back({Time::time(), true});
        if (log[i] == std::string("I ") + kOffline) verdicts.push_back({Time::time(), false});
      }
      for (int n = probes; n < proxy->Passed(kScript); ++n) requests.push_back(Time::time());
    }
  }
  bool PanelShown() { return Object("noInterntPanelLogin").activeSelf(); }
  bool NoticeShown() { return Object("NewVersionAvailable").activeSelf(); }

  struct Verdict {
    float at;
    bool online;
  };
  // The verdicts from `from` on; each must be `online` as given.
  std::vector<float> VerdictTimes(bool online, float from = 0) {
    std::vector<float> times;
    for (const Verdict& v : verdicts)
      if (v.at >= from) {
        EXPECT_EQ(v.online, online) << "verdict at " << v.at;
        times.push_back(v.at);
      }
    return times;
  }
  std::vector<float> RequestTimes(float to) const {
    std::vector<float> times;
    for (float t : requests)
      if (t <= to) times.push_back(t);
    return times;
  }
  // Every time as expected, give or take the frames the chain of delays has added up.
  static void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.4) << i;
  }

  test::ServicesProcess services;
  std::optional<test::DelayingProxy> proxy;
  std::vector<Verdict> verdicts;
  std::vector<float> requests;
};

TEST_F(InternetCheckerTest, OnlineTwoCyclesProbeAndDecideThreeSecondsApart) {
  Serve();
  OpenScene();
  RunUntil(64);
  ExpectTimes(VerdictTimes(true), {3, 30, 33, 60, 63});
  ExpectTimes(RequestTimes(64), {0, 0, 3, 3, 30, 30, 33, 33, 60, 60, 63, 63});
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(NoticeShown());
}

TEST_F(InternetCheckerTest, OfflineFromTheStartEachCycleDecidesEverySixSeconds) {
  Serve({}, true);
  OpenScene();
  RunUntil(2.9f);
  EXPECT_FALSE(PanelShown());
  RunUntil(40);
  EXPECT_TRUE(PanelShown());
  // The cycle of the first verdict runs at 3, 9, 15 ...; the other keeps its first verdict at 30.
  ExpectTimes(VerdictTimes(false), {3, 9, 15, 21, 27, 30, 33, 36, 39});
  // Each offline verdict probes at once and again 2 s and 4 s later.
  ExpectTimes(RequestTimes(12.5f), {0, 0, 3, 3, 5, 7, 9, 9, 11});
}

TEST_F(InternetCheckerTest, BackOnlineTheNextVerdictHidesThePanelAndALaterLossIsSeenAgain) {
  Serve({}, true);
  OpenScene();
  RunUntil(10);
  EXPECT_TRUE(PanelShown());
  const int port = services.port();
  services.start();
  ASSERT_EQ(services.port(), port) << "the proxy reaches the services where they were";
  RunUntil(14.5f);
  EXPECT_TRUE(PanelShown()) << "the verdict at 15 s is the first after a reply";
  RunUntil(62);
  EXPECT_FALSE(PanelShown());
  // The cycle that saw the reply is back to 30 s: 15, 45; the other decides at 30 and 60.
  ExpectTimes(VerdictTimes(true, 14), {15, 30, 45, 60});

  services.stop();
  RunUntil(89);
  EXPECT_FALSE(PanelShown()) << "the verdict at 75 s still sees the probe of 60 s";
  RunUntil(92);
  EXPECT_TRUE(PanelShown()) << "the extra probes' old replies must not hide the loss";
  ExpectTimes(VerdictTimes(false, 88), {90});
}

TEST_F(InternetCheckerTest, TheNoticeShowsAnyOtherVersionButNotAnErrorPage) {
  const std::string current = Device::ApplicationVersion();
  struct Case {
    std::string served;
    bool notice;
  } cases[] = {
      {current, false},       {"<html><body><h1>503 Service Unavailable</h1></body></html>", false},
      {current + "\n", true}, {current + " ", true},
      {"0.9.0", true},  // an older version counts too
      {"9.0.0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("served \"" + c.served + "\"");
    Engine::Get().Reset();
    if (services.running()) services.stop();
    proxy.reset();
    verdicts.clear();
    Serve({"--game-version", c.served});
    OpenScene();
    RunUntil(2.9f);
    EXPECT_FALSE(NoticeShown()) << "before any verdict";
    RunUntil(3.5f);
    EXPECT_EQ(NoticeShown(), c.notice);
    EXPECT_FALSE(PanelShown()) << "any reply counts as online";
    if (!c.notice) continue;
    EXPECT_EQ(ComponentOf<Text>("txNewVersion").text, "New version:    " + c.served);
    EXPECT_EQ(ComponentOf<Text>("TxCurrentVersion").text, "Current version: " + current);
  }
}

TEST_F(InternetCheckerTest, TheNoticeOpensTheStorePageAndComesBackAfterItIsClosed) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  Configuration::Set("StorePageUrl", "https://store.example.invalid/hatchery");
  Serve({"--game-version", "2.0.0"});
  OpenScene();
  RunUntil(3.5f);
  ASSERT_TRUE(NoticeShown());
  ASSERT_TRUE(Object("UpdateButt").RequireComponent<Button>().Click());
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.invalid/hatchery"});
  ASSERT_TRUE(Object("NewVersionClose").RequireComponent<Button>().Click());
  EXPECT_FALSE(NoticeShown());
  RunUntil(29.5f);
  EXPECT_FALSE(NoticeShown());
  RunUntil(30.5f);
  EXPECT_TRUE(NoticeShown()) << "every verdict shows it while the versions differ";
}

}  // namespace
}  // namespace hatchery
