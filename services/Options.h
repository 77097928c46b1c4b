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
  // A libpq connection string or URI: the tree and the accounts in that PostgreSQL database, which
  // several instances may share, instead of the data folder.
  std::string postgres;
  std::size_t poolSize = 8;  // connections to PostgreSQL for reads and sign-in
  bool reusePort = false;    // the port shared with other instances on the machine
  LogSettings log;
  bool help = false;
  // An operator command instead of serving: "grant-developer" or "revoke-developer" with the account's name.
  std::string command;
  std::string accountName;
  int accessSeconds = 15 * 60;          // lifetime of an access token
  int refreshSeconds = 30 * 24 * 3600;  // a refresh token's lifetime, counted again from each use
};

std::string usageText();

// Throws std::invalid_argument with a one-line message for a bad command line.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace hatchery::services
