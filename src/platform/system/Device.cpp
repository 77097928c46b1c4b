/*
 * Answers for the device's region and opens web addresses. The region comes from SetRegionName if
 * it was called, else from the locale variables. OpenURL checks the address first and then hands
 * it to the installed opener, or to a browser process when there is none.
 */
#include "platform/system/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>

#include "platform/engine/Log.h"

extern char** environ;

namespace hatchery::Device {
namespace {
std::optional<std::string>& RegionOverride() {
  static std::optional<std::string> region;
  return region;
}
UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}

bool SpawnBrowser(std::string_view url) {
  std::string target(url);
  // The argument vector needs writable, terminated texts, hence the local array and the copy of
  // `url`.
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("could not start the browser");
    return false;
  }
  // True means that the process started, not that a page was shown.
  return true;  // the browser outlives the call; SIGCHLD is ignored by the program, so no zombie
}
}  // namespace

std::string ApplicationVersion() { return HATCHERY_VERSION; }

std::string RegionName() {
  if (RegionOverride()) return *RegionOverride();
  // The first variable that is not empty decides, even if it names no region: LC_ALL=C gives ""
  // although LANG is en_US.UTF-8.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string locale(v);
    auto us = locale.find('_');
    if (us == std::string::npos) return "";
    // In "en_US.UTF-8" the underscore is at 2, so two characters from 3 give "US". A text cut
    // short after the underscore fails the size check and gives "".
    std::string region = locale.substr(us + 1, 2);
    return region.size() == 2 ? region : "";
  }
  return "";
}

void SetRegionName(std::string region) { RegionOverride() = std::move(region); }

bool OpenURL(std::string_view url) {
  if (!(url.starts_with("http://") || url.starts_with("https://"))) {
    Log::Warning("refused to open an address that is not http or https");
    return false;
  }
  return Opener() ? Opener()(url) : SpawnBrowser(url);
}

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

}  // namespace hatchery::Device
