#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "GameSceneFixture.h"
#include "core/GameManager.h"
#include "services/ServicesClient.h"
#include "support/TimeScript.h"

namespace hatchery::test {

// The real "GameScene" over the real services' database, with a time script whose date the test sets,
// for a player signed in through the game's session: no login scene signs in yet, so the test creates
// the account, signs in and gives the state its name as the game entry would.
class SavingSceneFixture : public GameSceneFixture {
 protected:
  void SetUp() override;

  // Creates the account `name` (on first use) or signs it in again, and names the player after it. Only
  // requests run meanwhile, no frame: the game time stands still.
  void SignIn(const std::string& name);
  // Saves the player and egg records of the state as it is under `name`, as an earlier visit would have
  // left them, and waits for the answers.
  void SaveVisit(const std::string& name);
  // The game entry: a fresh process signed in as `name` with both records of `name` downloaded and copied
  // into the state; no frame has run.
  void Enter(const std::string& name);
  // Game time since the scene started.
  static double GameSeconds();
  // Frames up to game time `seconds`, each followed by a moment of real time for the requests.
  void RunTo(double seconds);
  static GameManager& Manager() { return ComponentOf<GameManager>("GameManager"); }
  // Lets every request that is out be answered while no frame runs, so the game time stands still.
  bool AnsweredMeanwhile();
  // Every request answered and no write waiting.
  bool AllAnswered();
  // The stored record as JSON (null when there is none), `path` as "Players/bob"; read by a Developer.
  nlohmann::json Stored(const std::string& path);

  TimeScript timeScript{"10-4-2021/12:0:0"};
  std::optional<ServicesClient> client;  // a Developer's
  std::string developer;                 // its access token

 private:
  // Pumps the requests until `done` holds, without frames.
  bool PumpUntil(const std::function<bool()>& done);
  std::set<std::string> accounts_;
};

}  // namespace hatchery::test
