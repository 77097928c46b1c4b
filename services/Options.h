#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "LogOutput.h"
#include "ServerLimits.h"
#include "SqliteStoreSettings.h"

namespace hatchery::services {

struct Options {
  std::string host = "127.0.0.1";
  int port = 8765;  // 0 picks a free port, printed on start
  std::filesystem::path dataFolder;
  std::string gameVersion;
  ServerLimits limits;
  SqliteStoreSettings store;
  LogSettings log;
  bool help = false;
};

std::string usageText();

// Throws std::invalid_argument with a one-line message for a bad command line.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace hatchery::services
