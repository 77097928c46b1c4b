// Frame time of the game scene (engine update plus drawing with SDL's software renderer) over 600
// frames in its busiest state: a full inventory, a hatch always running on the egg panel and the
// leaderboard open; then the pets panel. At 540 x 960 and at 1080 x 1920, each size in a process of
// its own, so that each also measures the time from process start to the first drawn frame.
// Run under a display big enough: xvfb-run -a -s "-screen 0 1200x2000x24" bench_app_frames
#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/GameManager.h"
#include "core/VarCntrl.h"
#include "eggs/sEggsBuyButt.h"
#include "online/sLeaderboardManager.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

using namespace hatchery;

namespace {

// Seconds since this process started, from the kernel's record of its start.
double SinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec / 1e9 - started;
}

void Click(const char* name) {
  GameObject* o = Engine::Get().activeScene()->Find(name);
  if (o && o->GetComponent<Button>()) o->GetComponent<Button>()->Click();
}

// Keeps 99 pets stored, so each purchase fills the storage and the next one has room again.
void EmptyLastSlot() {
  if (Pets::PetsNumber < Pets::SlotsStorage) return;
  Pets::petName[99] = "Unknow";
  Pets::CoinsAdd[99] = 0;
  Pets::oEqupied[99] = false;
  Pets::PetsNumber = 99;
}

// A full board: a hundred players with long names, levels and rates, written into its rows.
void FillLeaderboard() {
  for (int k = 0; k < sLeaderboardManager::kRows; ++k) {
    sLeaderboardManager::TopPlayersNames[k] = "a-long-player-name-" + std::to_string(k);
    sLeaderboardManager::TopPlayersLevels[k] = 10 - k / 10;
    sLeaderboardManager::TopPlayersCoinsPerSeconde[k] = 1e9f / (k + 1);
  }
  Engine::Get()
      .activeScene()
      ->Find("LeaderboardManager")
      ->GetComponent<sLeaderboardManager>()
      ->WriteDataOnLeaderboard();
}

// The busiest state: the leaderboard open (its button hides the other panels) and the egg panel
// shown again beside it, so that it hatches under the board.
void OpenBoardOverEggs() {
  Click("EggsButt");
  Click("BoardButt");
  Engine::Get().activeScene()->FindIncludingInactive("EggsBuyPanel")->SetActive(true);
}

struct Stats {
  double mean, p50, p95, max;
};
Stats Summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  return {sum / ms.size(), ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

void Print(const char* what, const Stats& s) {
  std::printf("%-34s mean %6.2f ms  p50 %6.2f  p95 %6.2f  max %6.2f  (%.0f frames/s)\n", what, s.mean, s.p50,
              s.p95, s.max, 1000.0 / s.mean);
}

int Measure(int w, int h) {
  app::App window;
  if (!window.Open(w, h, {})) return 1;
  Engine::Get().LoadSceneNow("GameScene");
  window.Frame(1.0f / 30);
  window.Present();
  const double firstFrame = SinceProcessStart();

  for (int i = 0; i < 99; ++i) PetsAdder::AddPet("BubbleGrass", "Common", 10 + i);
  VarCntrl::Coins = 1e12f;
  for (int i = 0; i < 75; ++i) window.Frame(1.0f / 30);  // past the cover
  FillLeaderboard();
  OpenBoardOverEggs();
  window.Frame(1.0f / 30);

  const float dt = 1.0f / 30;
  auto measure = [&](const char* what, bool keepHatching) {
    std::vector<double> frame, update;
    int hatching = 0;
    for (int i = 0; i < 600; ++i) {
      if (keepHatching) {
        EmptyLastSlot();
        Click("BuyButt");
      }
      GameManager::timer = 0;  // a player's pointer moves: no idle interstitial over the measured state
      const auto t0 = std::chrono::steady_clock::now();
      Engine::Get().Frame(dt);
      const auto t1 = std::chrono::steady_clock::now();
      window.Render();
      const auto t2 = std::chrono::steady_clock::now();
      window.Present();
      update.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      frame.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
      auto* buy = Engine::Get().activeScene()->Find("EggsBuyPanel");
      if (buy && buy->GetComponent<sEggsBuyButt>()->counter) ++hatching;
    }
    Print((std::string(what) + ", update + drawing").c_str(), Summarise(frame));
    Print((std::string(what) + ", update only").c_str(), Summarise(update));
    if (keepHatching) std::printf("%-34s %d of 600 frames\n", "  hatch running in", hatching);
  };
  std::printf("window %d x %d\n", w, h);
  std::printf("start to first drawn frame: %.0f ms\n", firstFrame * 1000);
  std::printf("pets stored: %d\n", Pets::PetsNumber);
  measure("egg panel hatching, board open", true);
  Click("LeaderBoardClose");
  Click("EggsClose");
  Click("PetsButt");
  window.Frame(dt);
  measure("pets panel (100-slot grid)", false);
  Engine::Get().Reset();
  return 0;
}

// Runs this program again for one window size and waits for it.
int RunOnce(const char* self, const char* size) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    execl(self, self, size, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

// With a size ("540x960"), measures that size; without, each of the two sizes in a process of its own.
int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) == 2) return Measure(w, h);
  int failed = 0;
  for (const char* size : {"540x960", "1080x1920"}) failed |= RunOnce("/proc/self/exe", size);
  return failed;
}
