#pragma once
#include <stdexcept>
#include <string>

namespace hatchery::services {

// A failure of the storage below the tree, with the storage's own message for the log.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message, bool diskFull = false)
      : std::runtime_error(message), diskFull_(diskFull) {}
  // The disk (or the storage's quota) has no room for the write.
  bool diskFull() const { return diskFull_; }

 private:
  bool diskFull_;
};

}  // namespace hatchery::services
