// What the program does before the game starts: without a display, with a settings file it cannot
// use, and the window size it picks when none is asked for.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using StartupTest = ProgramFixture;

std::size_t LinesWith(const std::string& output, const std::string& part) {
  std::size_t n = 0;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
  return n;
}

TEST_F(StartupTest, WithoutAUsableDisplayItStopsAtOnceAndSaysWhatToDo) {
  const std::vector<std::vector<std::string>> displays = {
      {},                                      // no display at all
      {"DISPLAY=:4242"},                       // an X display nobody serves
      {"WAYLAND_DISPLAY=hatchery-test-none"},  // a Wayland display nobody serves
  };
  for (const auto& display : displays) {
    const ProgramRun run = HatcheryWith(display, {}, 30);
    const std::string what = display.empty() ? "no display" : display[0];
    EXPECT_FALSE(run.timedOut) << what << ": still running after 30 s";
    EXPECT_EQ(run.status, 1) << what << "\n" << run.output;
    EXPECT_EQ(LinesWith(run.output, "xvfb-run -a hatchery"), 1u) << what << "\n" << run.output;
    EXPECT_EQ(LinesWith(run.output, "hatchery: no display"), 1u) << what << "\n" << run.output;
  }
}

TEST_F(StartupTest, ASettingsFileThatCannotBeUsedGivesOneMessageAndStops) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file is written
    bool given;        // with --config (else the config folder's settings.json)
    const char* says;
  };
  const Case cases[] = {
      {"cut short", "{\"TimeServiceUrl\": \"http://127.0.0.1:1/t\"", true, "it is not valid JSON"},
      {"a list", "[\"TimeServiceUrl\"]", true, "it holds JSON but not an object"},
      {"missing", nullptr, true, "does not exist"},
      {"cut short in the config folder", "{\"TimeServiceUrl\": ", false, "it is not valid JSON"},
  };
  for (const Case& c : cases) {
    const auto file = c.given ? folder / "given.json" : folder / "config" / "hatchery" / "settings.json";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    const std::vector<std::string> args =
        c.given ? std::vector<std::string>{"--config", file.string()} : std::vector<std::string>{};
    const ProgramRun run = HatcheryWith({}, args, 30);
    EXPECT_FALSE(run.timedOut) << c.what << ": went on running";
    EXPECT_EQ(run.status, 2) << c.what << "\n" << run.output;
    EXPECT_EQ(LinesWith(run.output, "settings file"), 1u) << c.what << "\n" << run.output;
    EXPECT_EQ(LinesWith(run.output, file.string()), 1u) << c.what << ": the message names the file\n"
                                                        << run.output;
    EXPECT_EQ(LinesWith(run.output, c.says), 1u) << c.what << "\n" << run.output;
    std::filesystem::remove(file);
  }
}

TEST_F(StartupTest, TheDefaultWindowGrowsWithTheScreen) {
  struct Case {
    const char* screen;
    int w, h;
  };
  const Case cases[] = {
      {"1024x1024", 540, 960},    // too small for more: the smallest window
      {"1200x1500", 756, 1344},   // the largest 9:16 window within 90% of the screen
      {"1600x2400", 1080, 1920},  // never more than the canvas
  };
  for (const Case& c : cases) {
    const auto shot = folder / (std::string(c.screen) + ".png");
    const ProgramRun run = Hatchery({"--screenshot", shot.string(), "--after", "1"}, c.screen);
    ASSERT_EQ(run.status, 0) << c.screen << "\n" << run.output;
    const Picture p = Inspect(shot);
    EXPECT_EQ(p.w, c.w) << "on a screen of " << c.screen;
    EXPECT_EQ(p.h, c.h) << "on a screen of " << c.screen;
  }
}

}  // namespace
}  // namespace hatchery::test
