#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace hatchery {

// What the game asks of the device beyond the engine.
namespace Device {
std::string ApplicationVersion();
// The region of the device's locale ("US" for en_US.UTF-8); "" when the locale names none.
std::string RegionName();
void SetRegionName(std::string region);  // tests and the --region option
// Opens an address in the browser: a spawned process with an argument vector, never a shell.
// Only http and https addresses are opened.
bool OpenURL(std::string_view url);
using UrlOpener = std::function<bool(std::string_view)>;
void SetUrlOpener(UrlOpener opener);  // tests record the addresses instead; empty restores the browser
}  // namespace Device

}  // namespace hatchery
