#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hatchery::services {

struct Options {
  std::string host = "127.0.0.1";
  int port = 8765;  // 0 picks a free port, printed on start
  std::filesystem::path dataFolder;
  std::string gameVersion;
  std::size_t maxBodyBytes = 1024 * 1024;
  std::size_t threads = 256;  // one per open connection: keep-alive clients each hold one
  bool help = false;
};

std::string usageText();

// Throws std::invalid_argument with a one-line message for a bad command line.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace hatchery::services
