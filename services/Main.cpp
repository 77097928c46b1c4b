// hatchery-services: the local JSON database, time script and version script for the game.
#include <chrono>
#include <filesystem>

#include "Serve.h"
#include "accounts/AccountsGate.h"
#include "accounts/DeveloperRole.h"
#include "accounts/SqliteAccountStore.h"

int main(int argc, char** argv) {
  using namespace hatchery::services;
  return runProgram(argc, argv, [](const Options& options) {
    if (!options.command.empty())
      return changeDeveloperRole(options.dataFolder, options.accountName,
                                 options.command == "grant-developer");
    std::filesystem::create_directories(options.dataFolder);
    SqliteAccountStore accounts(accountStoreFile(options.dataFolder));
    AccountsGate gate(accounts, TokenLifetimes{std::chrono::seconds(options.accessSeconds),
                                               std::chrono::seconds(options.refreshSeconds)});
    return serve(options, gate);
  });
}
