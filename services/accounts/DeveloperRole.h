#pragma once
#include <filesystem>
#include <string>

namespace hatchery::services {

// The account store's file in a data folder.
std::filesystem::path accountStoreFile(const std::filesystem::path& dataFolder);

// grant-developer / revoke-developer: sets the role of the account NAME (matched without regard to
// letter case). Prints one line; returns the exit status (1 when there is no such account).
int changeDeveloperRole(const std::filesystem::path& dataFolder, const std::string& name, bool developer);

}  // namespace hatchery::services
