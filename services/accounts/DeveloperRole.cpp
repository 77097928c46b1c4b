#include "DeveloperRole.h"

#include <cstdio>

#include "SecretHashing.h"
#include "SqliteAccountStore.h"

namespace hatchery::services {

std::filesystem::path accountStoreFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "accounts.sqlite3";
}

int changeDeveloperRole(const std::filesystem::path& dataFolder, const std::string& name, bool developer) {
  const std::filesystem::path file = accountStoreFile(dataFolder);
  const std::string key = lowerCased(name);
  if (!std::filesystem::exists(file)) {
    std::fprintf(stderr, "hatchery-services: no account store in %s\n", dataFolder.c_str());
    return 1;
  }
  SqliteAccountStore store(file);
  if (!store.setRole(key, developer ? Role::Developer : Role::Player)) {
    std::fprintf(stderr, "hatchery-services: no account named %s\n", key.c_str());
    return 1;
  }
  std::printf(developer ? "%s is a Developer now\n" : "%s is no longer a Developer\n", key.c_str());
  return 0;
}

}  // namespace hatchery::services
