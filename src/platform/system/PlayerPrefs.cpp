/*
 * Keeps the stored settings in memory and mirrors them to a JSON file. The first access reads the
 * file into the cache, and later reads come from there. Each setter changes the cache and then
 * writes the whole store out again. If that write fails, the change stays in memory and goes out
 * with the next one that succeeds.
 */
#include "platform/system/PlayerPrefs.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/system/ConfigDir.h"

namespace hatchery::PlayerPrefs {
namespace {
using Store = std::map<std::string, nlohmann::json, std::less<>>;

std::filesystem::path FilePath() { return ConfigDir() / "prefs.json"; }

// No value means that the file has not been read yet, which differs from a store that was read and
// is empty.
std::optional<Store>& Cache() {
  static std::optional<Store> cache;
  return cache;
}

Store ReadFile() {
  std::ifstream in(FilePath());
  // A file that cannot be opened, as on a first start, counts as an empty store without a warning.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  // With `false` the parser does not throw on bad text but returns a discarded value, tested next.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Warning("stored settings are unreadable and were reset: " + FilePath().string());
    return {};
  }
  Store store;
  // Other types, such as fractions or lists, are left out, so the next write drops them from the
  // file.
  for (auto& [k, v] : json.items())
    if (v.is_string() || v.is_number_integer()) store[k] = v;
  return store;
}

Store& Prefs() {
  if (!Cache()) Cache() = ReadFile();
  return *Cache();
}

void WriteFile() {
  nlohmann::json json = nlohmann::json::object();
  for (auto& [k, v] : Prefs()) json[k] = v;
  if (!WriteFileAtomically(FilePath(), json.dump(2) + "\n"))
    Log::Warning("could not write stored settings: " + FilePath().string());
}
}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
  auto it = Prefs().find(key);
  // The type must match too: a key stored by SetInt gives the fallback here, and HasKey is still
  // true for it.
  return it != Prefs().end() && it->second.is_string() ? it->second.get<std::string>()
                                                       : std::string(fallback);
}
void SetString(std::string_view key, std::string_view value) {
  Prefs()[std::string(key)] = std::string(value);
  WriteFile();
}
int GetInt(std::string_view key, int fallback) {
  auto it = Prefs().find(key);
  return it != Prefs().end() && it->second.is_number_integer() ? it->second.get<int>() : fallback;
}
void SetInt(std::string_view key, int value) {
  Prefs()[std::string(key)] = value;
  WriteFile();
}
bool HasKey(std::string_view key) { return Prefs().find(key) != Prefs().end(); }
void DeleteKey(std::string_view key) {
  auto it = Prefs().find(key);
  // An absent key changes nothing, so the file is not written.
  if (it == Prefs().end()) return;
  Prefs().erase(it);
  WriteFile();
}
void DeleteAll() {
  Prefs().clear();
  WriteFile();
}
// Needed after SetConfigDir as well: the cache would otherwise keep the old folder's values, and
// the next write would put them into the new one.
void Reload() { Cache().reset(); }

}  // namespace hatchery::PlayerPrefs
