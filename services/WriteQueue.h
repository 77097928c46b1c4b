#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "DiskReserve.h"
#include "TreeTable.h"
#include "TreeWriter.h"

namespace hatchery::services {

// The store's single writer, on a thread of its own. Writes that arrive while a commit is under
// way are committed together in the next transaction, so many clients do not queue one disk write
// each; nobody waits on a thread for it: each write's `done` runs on this thread once committed.
// A write that fails fails alone. On a full disk a delete gives back the disk reserve and tries
// again, so space can still be freed.
class WriteQueue {
 public:
  // `folder` holds the database: its free space is weighed before each write.
  WriteQueue(std::unique_ptr<TreeTable> table, DiskReserve& reserve, std::filesystem::path folder);
  ~WriteQueue();  // commits and answers every write already queued
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void submit(WriteJob job);
  const std::string& databaseId() const { return writer_.databaseId(); }
  // Has the writer run one checkpoint between two commits, when no write can overtake it.
  void requestCheckpoint() { checkpointRequested_ = true; }

 private:
  void loop();
  std::vector<WriteOutcome> commitTogether(std::deque<WriteJob>& batch);
  std::vector<std::optional<WriteOutcome>> refusalsForRoom(const std::deque<WriteJob>& batch);
  WriteOutcome commitAlone(const WriteJob& job);
  WriteOutcome attempt(const WriteJob& job);
  void checkpoint(int mode);

  std::unique_ptr<TreeTable> table_;
  DiskReserve& reserve_;
  std::filesystem::path folder_;
  std::uint64_t pageBytes_;
  TreeWriter writer_;
  std::int64_t version_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<WriteJob> queue_;
  bool stopping_ = false;
  std::atomic<bool> checkpointRequested_ = false;
  std::thread thread_;
};

}  // namespace hatchery::services
