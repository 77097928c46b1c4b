// hatchery-services: the local JSON database, time script and version script for the game.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "PgPool.h"
#include "Serve.h"
#include "accounts/AccountsGate.h"
#include "accounts/DeveloperRole.h"
#include "accounts/PostgresAccountStore.h"
#include "accounts/SqliteAccountStore.h"

// Builds the account store and its gate, then serves, or runs one operator command and returns its
// result as the exit code. The locals are destroyed in reverse order, so the pool outlives the
// store and gate that refer to it.
int main(int argc, char** argv) {
  using namespace hatchery::services;
  return runProgram(argc, argv, [](const Options& options) {
    // One pool for the tree and the accounts.
    std::optional<PgPool> pool;
    if (!options.postgres.empty()) pool.emplace(options.postgres, options.poolSize);
    // Null means that the data folder is used instead of PostgreSQL.
    PgPool* database = pool ? &*pool : nullptr;
    // Comes before the gate and the server are built, so a command never starts serving.
    if (!options.command.empty())
      return changeDeveloperRole(options.dataFolder, database, options.accountName,
                                 options.command == "grant-developer");
    std::unique_ptr<AccountStore> accounts;
    if (database) {
      accounts = std::make_unique<PostgresAccountStore>(*database);
    } else {
      // The folder must exist before the account file in it is opened.
      std::filesystem::create_directories(options.dataFolder);
      accounts = std::make_unique<SqliteAccountStore>(accountStoreFile(options.dataFolder));
    }
    AccountsGate gate(*accounts, TokenLifetimes{std::chrono::seconds(options.accessSeconds),
                                                std::chrono::seconds(options.refreshSeconds)});
    return serve(options, gate, database);
  });
}
