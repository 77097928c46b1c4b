// Runs the real program in a virtual X server with SDL's software renderer, so the pixels are the
// same on every machine, against real local services.
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ServicesProcess.h"

extern char** environ;

namespace hatchery {
namespace {

struct ProgramRun {
  int status = -1;
  std::string output;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("hatchery-app-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    services.start();
  }
  void TearDown() override {
    services.stop();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // xvfb-run -a hatchery ARGS, with the drivers fixed and the settings in a private folder.
  ProgramRun Hatchery(std::vector<std::string> args) {
    const auto out = folder / "output.txt";
    std::vector<std::string> command = {"xvfb-run",
                                        "-a",
                                        "-s",
                                        "-screen 0 1024x1024x24",
                                        HATCHERY_APP_BINARY,
                                        "--services-url",
                                        "http://127.0.0.1:" + std::to_string(services.port())};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<std::string> env = {"SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                                    "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                    "HOME=" + folder.string()};
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("PATH=", 0) == 0 || v.rfind("XDG_DATA_DIRS=", 0) == 0) env.push_back(v);
    }
    std::vector<char*> argv, envp;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    ProgramRun run;
    if (posix_spawnp(&pid, "xvfb-run", &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
  }

  std::filesystem::path folder;
  test::ServicesProcess services;
};

// Size of the picture and how many distinct colours it holds.
struct Picture {
  int w = 0, h = 0;
  std::size_t colours = 0;
};
Picture Inspect(const std::filesystem::path& file) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  p.w = s->w;
  p.h = s->h;
  std::set<Uint32> seen;
  for (int y = 0; y < s->h; y += 3) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; x += 3) seen.insert(row[x]);
  }
  p.colours = seen.size();
  SDL_FreeSurface(s);
  return p;
}

TEST_F(ProgramTest, ScreenshotHasTheWindowSizeAndAPicture) {
  const auto shot = folder / "start.png";
  const ProgramRun run = Hatchery({"--window", "540x960", "--screenshot", shot.string(), "--after", "3"});
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
  const Picture p = Inspect(shot);
  EXPECT_EQ(p.w, 540);
  EXPECT_EQ(p.h, 960);
  EXPECT_GT(p.colours, 50u) << "the screenshot is (nearly) one flat colour";
}

TEST_F(ProgramTest, ScriptBuysAndHatchesAnEggAndThePetShowsInTheGrid) {
  const auto script = folder / "hatch.txt";
  const auto shot = folder / "grid.png";
  std::ofstream(script) << "wait 2\n"
                           "expect-hidden StartingPanel\n"
                           "click EggsButt\n"
                           "wait 0.5\n"
                           "expect-text TxBuy Buy\n"
                           "click BuyButt\n"
                           "expect-text TextCoins 4,000\n"
                           "wait 7\n"
                           "click EggsClose\n"
                           "click PetsButt\n"
                           "wait 0.5\n"
                           "expect-sprite Pets0 !Unknow\n"
                           "expect-sprite Pets1 Unknow\n"
                           "expect-text TxAllPets 1/100\n"
                           "click Slot0\n"
                           "wait 0.2\n"
                           "click EquipButt\n"
                           "wait 0.2\n"
                           "expect-text TxEquipedPets 1/2\n"
                           "expect-sprite PetPlaying0 !Unknow\n"
                           "screenshot " +
                               shot.string() +
                               "\n"
                               "quit\n";
  const ProgramRun run = Hatchery({"--window", "540x960", "--script", script.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("script: FAIL"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("script: ok expect-sprite Pets0 !Unknow"), std::string::npos) << run.output;
  EXPECT_EQ(Inspect(shot).w, 540);
}

TEST_F(ProgramTest, ScriptRefusesAClickOnACoveredControl) {
  const auto script = folder / "covered.txt";
  // While the egg panel is open, the income bar's tap control lies under its card.
  std::ofstream(script) << "wait 2\nclick EggsButt\nwait 0.3\nclick TapButton\nquit\n";
  const ProgramRun run = Hatchery({"--script", script.string()});
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("script: FAIL click TapButton: the pointer would reach"), std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace hatchery
