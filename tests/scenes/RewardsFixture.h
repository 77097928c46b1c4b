#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "services/ServicesClient.h"

namespace hatchery::test {

// The real "GameScene" with the local services, the game's requests carrying a player's session (as
// a signed-in player's do), the addresses the game opens recorded instead of opened, and a
// Developer's client that reads what the game wrote.
class RewardsFixture : public GameSceneFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the scene and waits for the scene's own time text, as a player who waits a moment does.
  Scene& OpenAndSettle();
  // Game seconds in frames that give requests a moment of real time each.
  void SlowFrames(float seconds);
  // Until every request of the game has its answer.
  bool AllAnswered();

  // A node as the Developer reads it; null when there is none.
  nlohmann::json Node(const std::string& path);

  std::optional<ServicesClient> developer;
  std::vector<std::string> opened;  // addresses the game asked the browser to open
};

}  // namespace hatchery::test
