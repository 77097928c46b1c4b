/*
 * Writes pass from submit through a mutex-guarded queue to one thread, which takes all that is
 * waiting, commits it and hands out the outcomes. The mutex is released while a batch is worked
 * on, so submit can fill the queue for the next one. Outcomes match their jobs by index, so each
 * job must yield exactly one, in batch order.
 */
#include "WriteQueue.h"

namespace hatchery::services {
namespace {

// Only a StoreError can report a full disk; any other exception counts as a plain failure.
WriteOutcome failure(const std::exception& error) {
  WriteOutcome outcome;
  const auto* stored = dynamic_cast<const StoreError*>(&error);
  outcome.kind = stored && stored->diskFull() ? WriteOutcome::Kind::DiskFull : WriteOutcome::Kind::Failed;
  outcome.message = error.what();
  return outcome;
}

}  // namespace

WriteOutcome WriteTransactions::attempt(const WriteJob& job) {
  try {
    // begin returns the last committed version, so after 41 this write gets 42. A failed
    // precondition is an outcome, not an exception, and is still followed by commit.
    const std::int64_t version = begin({&job}) + 1;
    WriteOutcome outcome = apply(job, version);
    commit(version);
    return outcome;
  } catch (const std::exception& error) {
    rollback();
    return failure(error);
  }
}

// The thread starts inside this constructor and uses the other members at once, so thread_ must
// stay the last one declared.
WriteQueue::WriteQueue(std::unique_ptr<WriteTransactions> transactions)
    : transactions_(std::move(transactions)), thread_([this] { loop(); }) {}

WriteQueue::~WriteQueue() {
  {
    // Set under the mutex, so the loop cannot miss it between testing its condition and going to
    // sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

void WriteQueue::submit(WriteJob job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  queued_.notify_one();
}

void WriteQueue::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every write answered
    std::deque<WriteJob> batch;
    batch.swap(queue_);
    lock.unlock();
    const std::vector<WriteOutcome> outcomes = commitTogether(batch);
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i].done(outcomes[i]);
    transactions_->betweenBatches();
    lock.lock();
  }
}

std::vector<WriteOutcome> WriteQueue::commitTogether(std::deque<WriteJob>& batch) {
  WriteTransactions& transactions = *transactions_;
  // Asked once, before a transaction is open, and used again if the batch has to be retried.
  const std::vector<std::optional<WriteOutcome>> refusals = transactions.refusals(batch);
  std::vector<WriteOutcome> outcomes;
  // A single write skips this: its own transaction is the fallback anyway.
  if (batch.size() > 1) {
    try {
      std::vector<const WriteJob*> writes;
      for (std::size_t i = 0; i < batch.size(); ++i)
        if (!refusals[i]) writes.push_back(&batch[i]);
      std::int64_t version = transactions.begin(writes);
      // Refused writes use up no version: after 7, a batch of three with the second refused
      // applies 8 and 9 and commits 9.
      for (std::size_t i = 0; i < batch.size(); ++i)
        outcomes.push_back(refusals[i] ? *refusals[i] : transactions.apply(batch[i], ++version));
      transactions.commit(version);
      return outcomes;
    } catch (const std::exception&) {
      // One write failed and took the batch with it: give each its own transaction.
      transactions.rollback();
      outcomes.clear();
    }
  }
  for (std::size_t i = 0; i < batch.size(); ++i)
    outcomes.push_back(refusals[i] ? *refusals[i] : transactions.commitAlone(batch[i]));
  return outcomes;
}

}  // namespace hatchery::services
