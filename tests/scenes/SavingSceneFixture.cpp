/*
 * Plays a player's earlier visit and next entry against the real database. SaveVisit signs in and
 * uploads the records from the current state; Enter then clears the state, signs in again and
 * fills it from the download. Two kinds of waiting keep this exact: PumpUntil serves requests
 * while game time stands still, and the frame-based helpers let it advance.
 */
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
#include "platform/web/Session.h"

namespace hatchery::test {

void SavingSceneFixture::SetUp() {
  GameSceneFixture::SetUp();
  Configuration::Set("TimeServiceUrl", timeScript.Url());
  developer = developerToken(services);
  ASSERT_FALSE(developer.empty()) << services.output();
  client.emplace(services, developer);
}

// The condition is checked before the first pump, so one that already holds returns at once. The
// limit is 20 s of real time.
bool SavingSceneFixture::PumpUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    HttpClient::Instance().Pump();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void SavingSceneFixture::SignIn(const std::string& name) {
  std::optional<SignInResult> result;
  auto done = [&](SignInResult r) { result = r; };
  const std::string password = name + " password";
  // insert reports true only for a name not seen before in this fixture, so the first call creates
  // the account and later ones sign in with the same derived password.
  if (accounts_.insert(name).second) {
    Session::Instance()->CreateAccount(name, password, done);
  } else {
    Session::Instance()->SignIn(name, password, done);
  }
  ASSERT_TRUE(PumpUntil([&] { return result.has_value(); })) << "no answer to the sign-in of " << name;
  ASSERT_EQ(*result, SignInResult::SignedIn) << name;
  VarCntrl::PlayerName = name;
}

double SavingSceneFixture::GameSeconds() { return static_cast<double>(Engine::Get().clock().nowNs()) / 1e9; }

void SavingSceneFixture::RunTo(double seconds) {
  // The small tolerance keeps rounding in the clock from costing one frame too many.
  while (GameSeconds() < seconds - 1e-6) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
}

bool SavingSceneFixture::AnsweredMeanwhile() {
  return PumpUntil([] { return HttpClient::Instance().InFlight() == 0; });
}

bool SavingSceneFixture::AllAnswered() {
  return FramesUntil(
      [] { return HttpClient::Instance().InFlight() == 0 && OrderedWrites::Instance().Idle(); });
}

void SavingSceneFixture::SaveVisit(const std::string& name) {
  SignIn(name);
  SavingData::staticPostEggsDataToDatabase();
  SavingData::staticPostToDatabase();
  ASSERT_TRUE(AllAnswered());
  ASSERT_TRUE(Stored("Players/" + name).is_object());
}

void SavingSceneFixture::Enter(const std::string& name) {
  // The reset comes before the sign-in, which sets the player's name in the state, and before the
  // copying.
  ResetProcessState();
  SignIn(name);
  std::optional<PlayerData> player;
  std::optional<EggsPanelData> eggs;
  CloudDatabase().Get<PlayerData>(CloudPaths::Player(name), [&](std::optional<PlayerData> r) { player = r; });
  CloudDatabase().Get<EggsPanelData>(CloudPaths::Eggs(name),
                                     [&](std::optional<EggsPanelData> r) { eggs = r; });
  // The two answers may come in either order; nothing is copied until both are in.
  ASSERT_TRUE(PumpUntil([&] { return player && eggs; })) << "the records of " << name << " did not arrive";
  player->CopyIntoState();
  eggs->CopyIntoState();
}

nlohmann::json SavingSceneFixture::Stored(const std::string& path) { return client->node(path); }

}  // namespace hatchery::test
