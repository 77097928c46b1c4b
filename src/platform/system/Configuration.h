#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hatchery {

// The game's settings: every address and identifier the game reaches out with. Defaults point at the
// local services program on 127.0.0.1; settings.json in the config folder (or a file given to Load)
// overrides them key by key; a missing file means defaults; unknown keys are reported and ignored.
namespace Configuration {
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
// Replaces every value by the defaults, then applies the file if it exists. False on an unreadable file.
bool Load(const std::filesystem::path& file);
bool LoadDefaultFile();
void ResetToDefaults();
std::vector<std::string> Keys();
// The local services' base address the defaults use; scripts/play starts the services there.
std::string LocalServicesBase();
void UseLocalServices(std::string_view base);  // e.g. "http://127.0.0.1:8765"
}  // namespace Configuration

}  // namespace hatchery
