#include "DiskReserve.h"

#include <fcntl.h>
#include <unistd.h>

namespace hatchery::services {

DiskReserve::DiskReserve(std::filesystem::path file, std::size_t bytes)
    : file_(std::move(file)), bytes_(bytes) {
  std::lock_guard lock(mutex_);
  held_ = bytes_ == 0 || allocate();
}

bool DiskReserve::allocate() {
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Blocks really allocated, not a sparse file that would free nothing.
  const bool allocated = posix_fallocate(fd, 0, static_cast<off_t>(bytes_)) == 0;
  ::close(fd);
  if (!allocated) ::unlink(file_.c_str());
  return allocated;
}

bool DiskReserve::release() {
  std::lock_guard lock(mutex_);
  if (!held_ || bytes_ == 0) return false;
  ::unlink(file_.c_str());
  held_ = false;
  return true;
}

void DiskReserve::restore() {
  std::lock_guard lock(mutex_);
  if (!held_) held_ = allocate();
}

bool DiskReserve::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

}  // namespace hatchery::services
