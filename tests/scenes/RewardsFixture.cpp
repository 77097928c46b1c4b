/*
 * Sets up two identities on the local services: the game's requests carry a player's session,
 * while a separate client with a developer's token reads back what they wrote. The waiting helpers
 * run frames, since answers arrive while the game runs.
 */
#include "RewardsFixture.h"

#include <chrono>
#include <thread>

#include "core/GetCurrentTimeTest.h"
#include "platform/system/Device.h"
#include "platform/web/HttpClient.h"
#include "platform/web/RestClient.h"

namespace hatchery::test {

void RewardsFixture::SetUp() {
  GameSceneFixture::SetUp();
  const std::string player = signUp(services, "storeplayer", "store-password");
  ASSERT_FALSE(player.empty()) << services.output();
  RestClient::Instance().SetCredentials("Bearer " + player);
  const std::string token = developerToken(services);
  ASSERT_FALSE(token.empty()) << services.output();
  developer.emplace(services, token);
  Device::SetUrlOpener([this](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
}

void RewardsFixture::TearDown() {
  // The opener captures this fixture, so it is taken out before the fixture goes away.
  Device::SetUrlOpener(nullptr);
  GameSceneFixture::TearDown();
}

Scene& RewardsFixture::OpenAndSettle() {
  Scene& scene = Open();
  EXPECT_TRUE(FramesUntil([] { return GetCurrentTimeTest::timeData.has_value(); }));
  return scene;
}

void RewardsFixture::SlowFrames(float seconds) {
  // Thirty frames make a game second, rounded to the nearest frame: 0.5 s gives 15.
  for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool RewardsFixture::AllAnswered() {
  return FramesUntil([] { return HttpClient::Instance().InFlight() == 0; });
}

nlohmann::json RewardsFixture::Node(const std::string& path) {
  const Reply reply = developer->get("/db/" + path + ".json");
  return reply.status == 200 ? reply.json() : nlohmann::json();
}

}  // namespace hatchery::test
