#pragma once
#include <filesystem>
#include <string>

namespace hatchery::services {

class PgPool;

// The account store's file in a data folder.
std::filesystem::path accountStoreFile(const std::filesystem::path& dataFolder);

// grant-developer / revoke-developer: sets the role of the account NAME (matched without regard to
// letter case) in the data folder's account store, or with `database` in PostgreSQL. Prints one
// line; returns the exit status (1 when there is no such account).
int changeDeveloperRole(const std::filesystem::path& dataFolder, PgPool* database, const std::string& name,
                        bool developer);

}  // namespace hatchery::services
