#include "GroupCommit.h"

namespace hatchery::services {

GroupCommit::GroupCommit(std::unique_ptr<StoreSession> session, OnCommit onCommit)
    : session_(std::move(session)), onCommit_(std::move(onCommit)), thread_([this] { loop(); }) {}

GroupCommit::~GroupCommit() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

void GroupCommit::run(const std::function<void(StoreSession&)>& work) {
  Job job{&work, nullptr};
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(&job);
  }
  queued_.notify_one();
  job.done.acquire();
  if (job.failure) std::rethrow_exception(job.failure);
}

void GroupCommit::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every write answered
    std::deque<Job*> batch;
    batch.swap(queue_);
    lock.unlock();
    commit(batch);
    for (Job* job : batch) job->done.release();
    if (checkpointRequested_.exchange(false)) session_->checkpoint();
    lock.lock();
  }
}

void GroupCommit::commit(std::deque<Job*>& batch) {
  if (batch.size() == 1) return commitOne(*batch.front());
  try {
    session_->transaction([&] {
      for (Job* job : batch) (*job->work)(*session_);
    });
    onCommit_(session_->takeChanges());
  } catch (...) {
    // One write failed and took the batch with it: give each its own transaction.
    for (Job* job : batch) commitOne(*job);
  }
}

void GroupCommit::commitOne(Job& job) {
  try {
    session_->transaction([&] { (*job.work)(*session_); });
    onCommit_(session_->takeChanges());
  } catch (...) {
    job.failure = std::current_exception();
  }
}

}  // namespace hatchery::services
