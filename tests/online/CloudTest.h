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
  int Answered(const std::string& method, const std::string& pathStart) const {
    const std::string output = services.output();
    const std::string needle = " " + method + " /db/" + pathStart;
    int count = 0;
    for (auto at = output.find(needle); at != std::string::npos; at = output.find(needle, at + 1)) ++count;
    return count;
  }

  ServicesProcess services;
  std::string developer;  // the access token of `client` and of the game's requests
  std::optional<ServicesClient> client;
  SavingData* saving = nullptr;
};

}  // namespace hatchery::test
