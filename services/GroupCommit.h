#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>

#include "StoreSession.h"

namespace hatchery::services {

// The store's single writer. Writes that arrive while a commit is under way are committed together
// in the next transaction, so many clients do not queue one disk write each. run() returns only
// after its write is committed and handed to `onCommit`; a failed write changes nothing and
// rethrows to its caller.
class GroupCommit {
 public:
  using OnCommit = std::function<void(RowChanges&&)>;
  GroupCommit(std::unique_ptr<StoreSession> session, OnCommit onCommit);
  ~GroupCommit();
  GroupCommit(const GroupCommit&) = delete;
  GroupCommit& operator=(const GroupCommit&) = delete;

  void run(const std::function<void(StoreSession&)>& work);
  // Has the writer run one checkpoint between two commits, when no write can overtake it.
  void requestCheckpoint() { checkpointRequested_ = true; }

 private:
  struct Job {
    const std::function<void(StoreSession&)>* work;
    std::exception_ptr failure;
    std::binary_semaphore done{0};
  };

  void loop();
  void commit(std::deque<Job*>& batch);

  void commitOne(Job& job);

  std::unique_ptr<StoreSession> session_;
  OnCommit onCommit_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  std::atomic<bool> checkpointRequested_ = false;
  std::thread thread_;
};

}  // namespace hatchery::services
