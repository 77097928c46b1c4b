#pragma once
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "SqliteConnection.h"

namespace hatchery::services {

// Copies the write-ahead log back into the database file on a thread of its own. Left to the
// writer, a checkpoint (with its disk flushes) would run inside some unlucky request and stall
// every write queued behind it. Under writes without pause a checkpoint beside the writer never
// catches up, so the log would only grow: past a limit `onLongLog` asks the writer to finish one.
class Checkpointer {
 public:
  // `housekeeping` runs on the same thread every few seconds.
  Checkpointer(const std::filesystem::path& file, std::function<void()> onLongLog,
               std::function<void()> housekeeping);
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  void run();

  std::function<void()> onLongLog_;
  std::function<void()> housekeeping_;
  SqliteConnection connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace hatchery::services
