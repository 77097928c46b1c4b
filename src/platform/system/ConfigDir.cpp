/*
 * Works out the config folder and replaces files in one step, so that a reader finds the old
 * contents or the new, never a part. A folder given to SetConfigDir wins over the environment, and
 * an empty variable counts as unset. The folder is worked out at each call, so a change shows at
 * the next one.
 */
#include "platform/system/ConfigDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace hatchery {
namespace {
std::optional<std::filesystem::path>& Override() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}
}  // namespace

std::filesystem::path ConfigDir() {
  if (Override()) return *Override();
  if (const char* d = std::getenv("HATCHERY_CONFIG_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::filesystem::path(x) / "hatchery";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "hatchery";
}

void SetConfigDir(std::filesystem::path dir) { Override() = std::move(dir); }

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Being in the target's folder keeps the rename within one filesystem; the process id keeps two
  // processes off each other's temporary file.
  const std::string temp = path.string() + ".tmp." + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The flush comes before the rename, or a crash could leave the target's name on a file without
  // its data.
  const bool ok = written == contents.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace hatchery
