/*
 * Picks the account store, PostgreSQL if a pool is given and the folder's SQLite file otherwise,
 * and sets one account's role in it. Messages about failure go to stderr and the success line to
 * stdout.
 */
#include "DeveloperRole.h"

#include <cstdio>
#include <memory>

#include "PostgresAccountStore.h"
#include "SecretHashing.h"
#include "SqliteAccountStore.h"

namespace hatchery::services {

std::filesystem::path accountStoreFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "accounts.sqlite3";
}

int changeDeveloperRole(const std::filesystem::path& dataFolder, PgPool* database, const std::string& name,
                        bool developer) {
  // Account keys are lower-cased names, so "Bob" has to be looked up as "bob".
  const std::string key = lowerCased(name);
  std::unique_ptr<AccountStore> store;
  if (database) {
    store = std::make_unique<PostgresAccountStore>(*database);
  } else {
    const std::filesystem::path file = accountStoreFile(dataFolder);
    // Tested before a store is opened, so a wrong folder is reported as such and not as a missing
    // account.
    if (!std::filesystem::exists(file)) {
      std::fprintf(stderr, "hatchery-services: no account store in %s\n", dataFolder.c_str());
      return 1;
    }
    store = std::make_unique<SqliteAccountStore>(file);
  }
  if (!store->setRole(key, developer ? Role::Developer : Role::Player)) {
    std::fprintf(stderr, "hatchery-services: no account named %s\n", key.c_str());
    return 1;
  }
  // Both formats take exactly one string, the key.
  std::printf(developer ? "%s is a Developer now\n" : "%s is no longer a Developer\n", key.c_str());
  return 0;
}

}  // namespace hatchery::services
