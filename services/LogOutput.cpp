/*
 * Appends log text to standard output or to a file, counting bytes so that the file is rotated
 * once it reaches its size limit. Opening and rotating share fd_ and size_: each open refreshes
 * both, and an fd_ of -1 turns later writes into no-ops.
 */
#include "LogOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace hatchery::services {

LogOutput::LogOutput(const LogSettings& settings) : settings_(settings), fd_(STDOUT_FILENO) {
  if (!settings_.file.empty()) open();
}

LogOutput::~LogOutput() {
  // Standard output is not owned here, so it stays open.
  if (!settings_.file.empty() && fd_ >= 0) ::close(fd_);
}

void LogOutput::open() {
  fd_ = ::open(settings_.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (fd_ < 0)
    throw std::runtime_error("cannot open the log file " + settings_.file.string() + ": " +
                             std::strerror(errno));
  struct stat info {};
  // The log is appended to, so bytes from an earlier run count towards the limit.
  size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

void LogOutput::rotate() {
  ::close(fd_);
  const std::string base = settings_.file.string();
  std::error_code ignored;
  if (settings_.keptFiles == 0) {
    std::filesystem::remove(settings_.file, ignored);
  } else {
    // Highest number first, or a rename would overwrite a file not yet moved. With three kept, .2
    // replaces .3, then .1 becomes .2.
    for (std::size_t n = settings_.keptFiles; n > 1; --n)
      std::filesystem::rename(base + "." + std::to_string(n - 1), base + "." + std::to_string(n), ignored);
    std::filesystem::rename(settings_.file, base + ".1", ignored);
  }
  try {
    open();
  } catch (const std::exception&) {
    fd_ = -1;  // a log that cannot be written must not stop the services
  }
}

void LogOutput::write(std::string_view text) {
  if (fd_ < 0) return;
  for (std::string_view rest = text; !rest.empty();) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  size_ += text.size();
  if (!settings_.file.empty() && size_ >= settings_.maxFileBytes) rotate();
}

}  // namespace hatchery::services
