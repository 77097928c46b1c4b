#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/ServicesProcess.h"

namespace hatchery::test {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it was killed or did not start
  bool timedOut = false;
  std::string output;  // stdout and stderr together
};

// Runs the real program against real local services, with its settings in a private folder. The
// window is a virtual X server with SDL's software renderer, so the pixels are the same everywhere.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // xvfb-run hatchery --services-url ... ARGS on a virtual screen of `screen` pixels ("WxH").
  ProgramRun Hatchery(const std::vector<std::string>& args, const std::string& screen = "1024x1024");
  // hatchery --services-url ... ARGS with only the given variables (and PATH) besides the private
  // folders: no display unless one is given. Killed after `timeoutSeconds`.
  ProgramRun HatcheryWith(const std::vector<std::string>& variables, const std::vector<std::string>& args,
                          int timeoutSeconds);
  // The lines of a run's output that are not engine log lines.
  static std::vector<std::string> MessageLines(const ProgramRun& run);
  // Runs a test script (its lines joined by newlines) in "GameScene" at a window of the given size, on a
  // screen that holds it.
  ProgramRun Script(const std::string& lines, const std::string& window = "540x960");
  // The script lines of a run that report a failure.
  static std::vector<std::string> Failures(const ProgramRun& run);
  // Every line of the script passed and the program ended well.
  static void ExpectPassed(const ProgramRun& run);

  std::filesystem::path folder;
  ServicesProcess services;

 private:
  ProgramRun Spawn(const std::vector<std::string>& command, std::vector<std::string> variables,
                   int timeoutSeconds);
};

// Size of a picture file and how many distinct colours it holds.
struct Picture {
  int w = 0, h = 0;
  std::size_t colours = 0;
};
Picture Inspect(const std::filesystem::path& file);
// The distinct colours of a rectangle of a picture file (0xRRGGBB), and one pixel's red + green + blue.
std::set<std::uint32_t> ColoursIn(const std::filesystem::path& file, int x, int y, int w, int h);
int Brightness(const std::filesystem::path& file, int x, int y);

}  // namespace hatchery::test
