#pragma once
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "CloudTest.h"
#include "core/GameManager.h"
#include "online/DeveloperGameManager.h"
#include "online/sDeletAFKplayers.h"
#include "online/sLeaderboardManager.h"
#include "platform/ui/Button.h"
#include "scenes/DeveloperBindings.h"
#include "scenes/GameSceneParts.h"
#include "scenes/LeaderboardBindings.h"

namespace hatchery::test {

// The leaderboard and the developer tools as the game scene builds them, wired from their sections of
// the table.
inline void BuildOnlinePanels(Scene& scene) {
  scenes::GameSceneParts parts;
  parts.scene = &scene;
  parts.worldView = &scene.CreateObject("WorldView");
  parts.bottomRow2 = &scene.CreateObject("BottomRow2");
  // The game manager's countdown of the refresh cool-down, without the rest of its start-up.
  GameObject& manager = scene.CreateObject("GameManager");
  manager.SetActive(false);
  manager.AddComponent<GameManager>();
  scenes::BuildLeaderboard(parts);
  scenes::BuildDeveloperTools(parts);
  scenes::Wire(scene, scenes::LeaderboardBindings());
  scenes::Wire(scene, scenes::DeveloperBindings());
}

inline void WaitForReplies() {
  HttpClient& http = HttpClient::Instance();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (http.InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    http.Pump();
  }
}

// Game time in frames of 1/30 s, with every request a frame sends answered before the next frame:
// replies come at once as far as the game can tell.
inline void StepFor(float seconds) {
  const auto frames = static_cast<int>(seconds * 30 + 0.5f);
  for (int i = 0; i < frames; ++i) {
    Engine::Get().Frame(1.0f / 30);
    WaitForReplies();
  }
}

// Log lines exactly as written, without the level mark.
inline int LogLines(const std::vector<std::string>& log, const std::string& line) {
  int count = 0;
  for (const std::string& l : log) count += l.size() >= 2 && l.substr(2) == line;
  return count;
}

// The panels with the real services behind them.
class OnlinePanelsTest : public CloudTest {
 protected:
  void BuildPanels() { LoadScene("OnlinePanels", BuildOnlinePanels); }
  sLeaderboardManager& Board() { return ComponentOf<sLeaderboardManager>("LeaderboardManager"); }
  DeveloperGameManager& Editor() { return ComponentOf<DeveloperGameManager>("DeveloperTools"); }
  sDeletAFKplayers& Cleanup() { return ComponentOf<sDeletAFKplayers>("DeveloperTools"); }
  // Opens a panel the way its button does.
  static void Open(const std::string& panel) { Object(panel).SetActive(true); }
  static void Click(const std::string& name) {
    ASSERT_TRUE(Object(name).RequireComponent<Button>().Click()) << name;
  }
  int LogLines(const std::string& line) const { return test::LogLines(log, line); }
  static void StepFor(float seconds) { test::StepFor(seconds); }
};

// One row of a leaderboard record as stored.
struct BoardRow {
  int k;
  std::string name;
  float rate;
  int rebirths = 1;
  std::string level = "1";
};

// A leaderboard record: every row "No Player" at 0 but those given; `rateOfOthers` for the others.
inline nlohmann::json BoardJson(const std::vector<BoardRow>& rows, float rateOfOthers = 0) {
  nlohmann::json names = nlohmann::json::array(), levels = nlohmann::json::array(),
                 rates = nlohmann::json::array(), rebirths = nlohmann::json::array();
  for (int k = 0; k < 100; ++k) {
    names.push_back("No Player");
    levels.push_back("0");
    rates.push_back(rateOfOthers);
    rebirths.push_back("1");
  }
  for (const BoardRow& r : rows) {
    names[r.k] = r.name;
    levels[r.k] = r.level;
    rates[r.k] = r.rate;
    rebirths[r.k] = std::to_string(r.rebirths);
  }
  return {{"dTopPlayersNames", names},
          {"dTopPlayersLevels", levels},
          {"dTopPlayersCoinsPerSeconde", rates},
          {"dTopPlayersRebirths", rebirths}};
}

}  // namespace hatchery::test
