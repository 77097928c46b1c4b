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
  std::string scene = "LoginScene";
  std::string assets;
  int windowW = 0, windowH = 0;  // none asked for: the display decides
  bool help = false;
};

std::string UsageText();
// "WxH" with two positive whole numbers.
bool ParseSize(const std::string& text, int& w, int& h);
// Throws std::invalid_argument with a one-line message for a bad command line.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace hatchery::app
