#pragma once
#include <optional>
#include <string>

#include "GameSceneFixture.h"
#include "core/GameManager.h"
#include "services/ServicesClient.h"
#include "support/TimeScript.h"

namespace hatchery::test {

// The real "GameScene" over the real services' database, with a time script whose date the test sets,
// for a named player: nothing signs in yet, so the test gives the state a name as the game entry would.
class SavingSceneFixture : public GameSceneFixture {
 protected:
  void SetUp() override;

  // Saves the player and egg records of the state as it is under `name`, as an earlier visit would have
  // left them, and waits for the answers.
  void SaveVisit(const std::string& name);
  // The game entry: a fresh process with both records of `name` downloaded and copied into the state.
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
  // The stored record as JSON (null when there is none), `path` as "Players/bob".
  nlohmann::json Stored(const std::string& path);

  TimeScript timeScript{"10-4-2021/12:0:0"};
  std::optional<ServicesClient> client;
};

}  // namespace hatchery::test
