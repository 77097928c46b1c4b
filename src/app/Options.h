#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hatchery::app {

struct Options {
  std::string servicesUrl;
  std::string configFile;
  std::string screenshotFile;
  float screenshotAfter = 3;
  std::string scriptFile;
  std::string scene = "GameScene";
  std::string assets;
  int windowW = 540, windowH = 960;
  bool help = false;
};

std::string UsageText();
// Throws std::invalid_argument with a one-line message for a bad command line.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace hatchery::app
