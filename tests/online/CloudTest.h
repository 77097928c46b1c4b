#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "online/SavingData.h"
#include "platform/system/Configuration.h"
#include "platform/web/HttpClient.h"
#include "platform/web/OrderedWrites.h"
#include "platform/web/RestClient.h"
#include "services/ServicesClient.h"
#include "support/EngineTest.h"
#include "support/ServicesProcess.h"

namespace hatchery::test {

// The real local services with a fresh database, the game's database setting pointing at them, and
// a scene holding one saving component.
class CloudTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services.start();
    developer = developerToken(services);
    ASSERT_FALSE(developer.empty()) << services.output();
    client.emplace(services, developer);
    UseDatabase(services.baseUrl());
  }

  // The game's requests carry a Developer's session, who may write every player's nodes, so that
  // a test can drive any name; the access rules have tests of their own.
  void UseDatabase(const std::string& url) {
    Configuration::Set("DatabaseBaseUrl", url);
    RestClient::Instance().SetCredentials("Bearer " + developer);
  }

  SavingData& BuildScene() {
    LoadScene("Saving",
              [this](Scene& s) { saving = &s.CreateObject("SavingData").AddComponent<SavingData>(); });
    return *saving;
  }

  bool AllAnswered() {
    return FramesUntil(
        [] { return HttpClient::Instance().InFlight() == 0 && OrderedWrites::Instance().Idle(); });
  }

  // The stored text of a node, "null" when there is none.
  std::string Stored(const std::string& path) { return client->get("/db/" + path).body; }
  // Requests of this method the services have answered, whose path begins with `pathStart`.
  // The log line of an answered request may reach the output a moment after the answer, so the
  // count waits until the output has settled.
  int Answered(const std::string& method, const std::string& pathStart) const {
    const std::string output = SettledOutput();
    const std::string needle = " " + method + " /db/" + pathStart;
    int count = 0;
    for (auto at = output.find(needle); at != std::string::npos; at = output.find(needle, at + 1)) ++count;
    return count;
  }

  std::string SettledOutput() const {
    std::string output = services.output();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      std::string later = services.output();
      if (later.size() == output.size() || std::chrono::steady_clock::now() > giveUp) return later;
      output = std::move(later);
    }
  }

  ServicesProcess services;
  std::string developer;  // the access token of `client` and of the game's requests
  std::optional<ServicesClient> client;
  SavingData* saving = nullptr;
};

}  // namespace hatchery::test
