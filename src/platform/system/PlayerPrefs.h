#pragma once
#include <string>
#include <string_view>

namespace hatchery {

// Stored key-value settings of the device ("PlayerName", "isLogin"), kept in prefs.json in the
// config folder. Every change is written at once, atomically; a corrupt file is reported once and
// read as empty.
namespace PlayerPrefs {
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Forgets what was read, so the next access reads the file again (a restart, for tests).
void Reload();
}  // namespace PlayerPrefs

}  // namespace hatchery
