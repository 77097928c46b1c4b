#include "SavingSceneFixture.h"

#include <thread>

#include "core/VarCntrl.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "online/SavingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Configuration.h"
#include "platform/web/HttpClient.h"
#include "platform/web/OrderedWrites.h"

namespace hatchery::test {

void SavingSceneFixture::SetUp() {
  GameSceneFixture::SetUp();
  Configuration::Set("TimeServiceUrl", timeScript.Url());
  client.emplace(services);
}

double SavingSceneFixture::GameSeconds() { return static_cast<double>(Engine::Get().clock().nowNs()) / 1e9; }

void SavingSceneFixture::RunTo(double seconds) {
  while (GameSeconds() < seconds - 1e-6) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
}

bool SavingSceneFixture::AnsweredMeanwhile() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (HttpClient::Instance().InFlight() > 0) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    HttpClient::Instance().Pump();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

bool SavingSceneFixture::AllAnswered() {
  return FramesUntil(
      [] { return HttpClient::Instance().InFlight() == 0 && OrderedWrites::Instance().Idle(); });
}

void SavingSceneFixture::SaveVisit(const std::string& name) {
  VarCntrl::PlayerName = name;
  SavingData::staticPostEggsDataToDatabase();
  SavingData::staticPostToDatabase();
  ASSERT_TRUE(AllAnswered());
  ASSERT_TRUE(Stored("Players/" + name).is_object());
}

void SavingSceneFixture::Enter(const std::string& name) {
  ResetProcessState();
  std::optional<PlayerData> player;
  std::optional<EggsPanelData> eggs;
  CloudDatabase().Get<PlayerData>(CloudPaths::Player(name), [&](std::optional<PlayerData> r) { player = r; });
  CloudDatabase().Get<EggsPanelData>(CloudPaths::Eggs(name),
                                     [&](std::optional<EggsPanelData> r) { eggs = r; });
  ASSERT_TRUE(FramesUntil([&] { return player && eggs; })) << "the records of " << name << " did not arrive";
  ResetProcessState();  // the frames above ran an empty engine; the scene starts at game time 0
  player->CopyIntoState();
  eggs->CopyIntoState();
}

nlohmann::json SavingSceneFixture::Stored(const std::string& path) { return client->node(path); }

}  // namespace hatchery::test
