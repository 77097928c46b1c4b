#pragma once
#include <cstddef>

namespace hatchery::services {

struct SqliteStoreSettings {
  std::size_t cacheBytes = 64 * 1024 * 1024;    // all of SQLite's memory together, whatever the data size
  std::size_t reserveBytes = 16 * 1024 * 1024;  // disk kept back so that deletes work on a full disk
  std::size_t maxReaders = 64;                  // read connections open at once
};

}  // namespace hatchery::services
