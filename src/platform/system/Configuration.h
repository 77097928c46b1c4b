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
// Replaces every value by the defaults, then applies the file if it exists. A file that exists but
// cannot be read or is not a JSON object leaves the defaults and returns false, with the reason in
// `problem`; the caller reports it. Unknown keys and values that are not strings are logged and ignored.
bool Load(const std::filesystem::path& file, std::string* problem = nullptr);
bool LoadDefaultFile(std::string* problem = nullptr);
std::filesystem::path DefaultFile();  // settings.json in the config folder
void ResetToDefaults();
std::vector<std::string> Keys();
// The local services' base address the defaults use; scripts/play starts the services there.
std::string LocalServicesBase();
void UseLocalServices(std::string_view base);  // e.g. "http://127.0.0.1:8765"
}  // namespace Configuration

}  // namespace hatchery
