#pragma once
#include <cstddef>
#include <filesystem>
#include <mutex>

namespace hatchery::services {

// A file of reserved disk space beside the database. When the disk fills up, giving it back lets
// a delete be written, so space can be freed on a full disk; it is taken again once there is room.
class DiskReserve {
 public:
  DiskReserve(std::filesystem::path file, std::size_t bytes);

  // Frees the reserved space; false when there was none to free.
  bool release();
  // Reserves the space again when it was released and the disk has room for it.
  void restore();
  bool held() const;

 private:
  bool allocate();

  std::filesystem::path file_;
  std::size_t bytes_;
  mutable std::mutex mutex_;
  bool held_ = false;
};

}  // namespace hatchery::services
