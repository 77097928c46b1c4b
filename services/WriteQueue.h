#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "WriteTransactions.h"

namespace hatchery::services {

// The store's single writer, on a thread of its own. Writes that arrive while a commit is under
// way are committed together in the next transaction, so many clients do not queue one disk write
// each; nobody waits on a thread for it: each write's `done` runs on this thread once committed.
// A write that fails fails alone: its batch is tried again one write at a time.
class WriteQueue {
 public:
  explicit WriteQueue(std::unique_ptr<WriteTransactions> transactions);
  ~WriteQueue();  // commits and answers every write already queued
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void submit(WriteJob job);
  const std::string& databaseId() const { return transactions_->databaseId(); }

 private:
  void loop();
  std::vector<WriteOutcome> commitTogether(std::deque<WriteJob>& batch);

  std::unique_ptr<WriteTransactions> transactions_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<WriteJob> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace hatchery::services
