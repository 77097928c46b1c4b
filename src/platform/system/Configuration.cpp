/*
 * Merges the settings from built-in defaults and overrides into one map that Get reads. Load and
 * Set only change the overrides, UseLocalServices only the base address; each then calls Rebuild,
 * which makes the merged map anew. The map is built on first use, so no set-up call is needed
 * before Get or Keys. All of it lives in one shared State for the whole program.
 */
#include "platform/system/Configuration.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/system/ConfigDir.h"

namespace hatchery::Configuration {
namespace {
// No slash at the end, because the paths joined to it begin with one.
constexpr std::string_view kDefaultBase = "http://127.0.0.1:8765";

// Keys whose default is an address on the local services: path below the base.
const std::map<std::string, std::string, std::less<>>& LocalPaths() {
  static const std::map<std::string, std::string, std::less<>> paths = {
      {"DatabaseBaseUrl", "/db/"},
      {"SignInUrl", "/auth/"},
      {"TimeServiceUrl", "/time"},
      {"urlGameVersion", "/GameVersion.php"},
      {"StorePageUrl", "/pages/store"},
      {"CommunityChatUrl", "/pages/community-chat"},
      {"VideoChannelUrl", "/pages/video-channel"},
      {"PrivacyPage.Unity Analytics", "/pages/privacy/engine"},
      {"PrivacyPage.Google Play Services", "/pages/privacy/platform-services"},
      {"PrivacyPage.AdMob", "/pages/privacy/mobile-ads"},
      {"PrivacyPage.Firebase Analytics", "/pages/privacy/analytics"},
      {"PrivacyPage.ironSource", "/pages/privacy/ad-mediation"},
      {"PrivacyPage.Freepik Company", "/pages/privacy/images"},
      {"PrivacyPage.YouTube", "/pages/guidelines/video-channel"},
      {"PrivacyPage.Discord", "/pages/privacy/community-chat"},
      {"PrivacyPage.WebHost", "/pages/privacy/web-host"},
  };
  return paths;
}

// Keys whose default is a plain value.
const std::map<std::string, std::string, std::less<>>& PlainDefaults() {
  static const std::map<std::string, std::string, std::less<>> values = {
      {"WebHostPrivacyKey", "Web Host"},
      {"DefaultEmailSite", "@hatchery.local"},
      // Eleven offensive stems and "guest", which keeps registered names apart from guests'.
      {"BannedNameParts", "fuck,shit,cunt,bitch,dick,cock,pussy,whore,slut,wank,nigg,guest"},
      {"MediationAppKey", "local-mediation-key"},
      {"EngineAdsGameId", "local-engine-ads"},
      {"MobileAdsAppId", "local-mobile-ads-app"},
      {"MobileAdsBannerUnit", "local-banner"},
      {"MobileAdsInterstitialUnit", "local-interstitial"},
      {"MobileAdsRewardedUnit", "local-rewarded"},
  };
  return values;
}

// How the stand-ins of the ad services and the purchase service behave: by default a short test ad
// that fills and rewards, and a store that takes payments.
const std::map<std::string, std::string, std::less<>>& StandInDefaults() {
  static const auto values = [] {
    std::map<std::string, std::string, std::less<>> v = {{"TestPurchases.Available", "true"}};
    // Each service gets the same seven keys under its own prefix, for example
    // "TestAds.MobileAds.Fill". A service added to this list gets its defaults here, and Known
    // then accepts its keys in the settings file.
    for (const std::string service : {"Mediation", "EngineAds", "MobileAds"}) {
      const std::string prefix = "TestAds." + service + ".";
      v[prefix + "Available"] = "true";
      v[prefix + "Fill"] = "true";
      v[prefix + "LoadDelay"] = "1";
      v[prefix + "Length"] = "5";
      v[prefix + "Skippable"] = "true";
      v[prefix + "CloseResult"] = "finished";
      v[prefix + "RewardAmount"] = "1";
    }
    return v;
  }();
  return values;
}

// `values` is derived from the other two members and the default tables. Overrides are kept apart
// from it so that a new base can change the default addresses without losing them.
struct State {
  std::string base{kDefaultBase};
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, std::string, std::less<>> overrides;
};
State& S() {
  static State s;
  return s;
}

void Rebuild() {
  auto& s = S();
  s.values.clear();
  for (auto& [k, path] : LocalPaths()) s.values[k] = s.base + path;
  for (auto& [k, v] : PlainDefaults()) s.values[k] = v;
  for (auto& [k, v] : StandInDefaults()) s.values[k] = v;
  for (auto& [k, v] : s.overrides) s.values[k] = v;
}

// Asks the default tables and not the merged map, so a key that only Set has introduced is still
// unknown to Load.
bool Known(std::string_view key) {
  return LocalPaths().count(key) || PlainDefaults().count(key) || StandInDefaults().count(key);
}
}  // namespace

std::string Get(std::string_view key) {
  // Rebuild puts in the defaults each time, so an empty map can only mean that it has not been
  // built yet.
  if (S().values.empty()) Rebuild();
  auto it = S().values.find(key);
  // A key that is in no layer gives an empty text, the same as a key set to one.
  return it == S().values.end() ? std::string() : it->second;
}

// Takes any key, known or not, and the override lasts until Load or ResetToDefaults drops it.
void Set(std::string_view key, std::string_view value) {
  S().overrides[std::string(key)] = std::string(value);
  Rebuild();
}

// Also puts the base address back to the default, which Load leaves as it was.
void ResetToDefaults() {
  S() = State{};
  Rebuild();
}

namespace {
// The file's JSON object, or nothing with the reason in `problem`.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  // Turns away a folder or other special file before the stream tries to read it.
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "it is not a file";
    return std::nullopt;
  }
  std::ifstream in(file);
  std::stringstream text;
  if (in) text << in.rdbuf();
  // An empty file marks `text` as failed and not `in`, so it passes here and the parser reports it
  // as invalid JSON.
  if (!in) {
    problem = std::string("it cannot be read (") + std::strerror(errno) + ")";
    return std::nullopt;
  }
  try {
    auto json = nlohmann::json::parse(text.str());
    if (json.is_object()) return json;
    problem = "it holds JSON but not an object of settings";
  } catch (const nlohmann::json::parse_error& e) {
    problem = "it is not valid JSON (at byte " + std::to_string(e.byte) + ")";
  }
  return std::nullopt;
}
}  // namespace

bool Load(const std::filesystem::path& file, std::string* problem) {
  const std::string base = S().base;
  // The old overrides go before the file is looked at, so each early return below leaves plain
  // defaults on the current base.
  S().overrides.clear();
  Rebuild();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::string why;
  const auto json = ReadObject(file, why);
  if (!json) {
    if (problem) *problem = why;
    return false;
  }
  for (auto& [k, v] : json->items()) {
    // Only JSON strings count: "TestAds.MobileAds.Fill": false is ignored and the setting stays
    // "true", while "false" in quotes is taken. One bad entry does not stop the others.
    if (!Known(k) || !v.is_string()) {
      Log::Warning("settings file: ignored key " + k);
      continue;
    }
    S().overrides[k] = v.get<std::string>();
  }
  S().base = base;
  Rebuild();
  return true;
}

std::filesystem::path DefaultFile() { return ConfigDir() / "settings.json"; }

bool LoadDefaultFile(std::string* problem) { return Load(DefaultFile(), problem); }

// The keys come in sorted order, as the map holds them, and include those added by Set.
std::vector<std::string> Keys() {
  if (S().values.empty()) Rebuild();
  std::vector<std::string> keys;
  for (auto& [k, v] : S().values) keys.push_back(k);
  return keys;
}

std::string LocalServicesBase() { return S().base; }

void UseLocalServices(std::string_view base) {
  S().base = std::string(base);
  while (!S().base.empty() && S().base.back() == '/') S().base.pop_back();
  Rebuild();
}

}  // namespace hatchery::Configuration
