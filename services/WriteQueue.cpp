#include "WriteQueue.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>

namespace hatchery::services {
namespace {

WriteOutcome failure(const std::exception& error) {
  WriteOutcome outcome;
  const auto* stored = dynamic_cast<const StoreError*>(&error);
  outcome.kind = stored && stored->diskFull() ? WriteOutcome::Kind::DiskFull : WriteOutcome::Kind::Failed;
  outcome.message = error.what();
  return outcome;
}

// Past this much free space no write is weighed against it.
constexpr std::uint64_t kPlentyBytes = 256ULL * 1024 * 1024;

std::uint64_t freeBytes(const std::filesystem::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return kPlentyBytes * 2;  // cannot tell: let SQLite find out
  return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

}  // namespace

WriteQueue::WriteQueue(std::unique_ptr<TreeTable> table, DiskReserve& reserve, std::filesystem::path folder)
    : table_(std::move(table)),
      reserve_(reserve),
      folder_(std::move(folder)),
      pageBytes_(static_cast<std::uint64_t>(table_->pageSize())),
      writer_(*table_, table_->databaseId()),
      version_(table_->lastVersion()),
      thread_([this] { loop(); }) {}

WriteQueue::~WriteQueue() {
  {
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
    if (checkpointRequested_.exchange(false)) checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    lock.lock();
  }
}

std::vector<WriteOutcome> WriteQueue::commitTogether(std::deque<WriteJob>& batch) {
  const std::vector<std::optional<WriteOutcome>> refusals = refusalsForRoom(batch);
  std::vector<WriteOutcome> outcomes;
  if (batch.size() > 1) {
    const std::int64_t committed = version_;
    try {
      table_->connection().execute("BEGIN IMMEDIATE");
      for (std::size_t i = 0; i < batch.size(); ++i)
        outcomes.push_back(refusals[i] ? *refusals[i] : writer_.apply(batch[i], ++version_));
      table_->setLastVersion(version_);
      table_->connection().execute("COMMIT");
      return outcomes;
    } catch (const std::exception&) {
      // One write failed and took the batch with it: give each its own transaction.
      table_->connection().rollback();
      version_ = committed;
      outcomes.clear();
    }
  }
  for (std::size_t i = 0; i < batch.size(); ++i)
    outcomes.push_back(refusals[i] ? *refusals[i] : commitAlone(batch[i]));
  return outcomes;
}

// A write may not leave less room on the disk than copying the log back into the database needs:
// past that point no checkpoint could finish, the log could never start over, and not even a
// delete could be written. Deletes always go ahead.
std::vector<std::optional<WriteOutcome>> WriteQueue::refusalsForRoom(const std::deque<WriteJob>& batch) {
  std::vector<std::optional<WriteOutcome>> refusals(batch.size());
  const std::uint64_t free = freeBytes(folder_);
  std::vector<std::uint64_t> needs;
  std::uint64_t total = 0;
  for (const WriteJob& job : batch) {
    // Log frames for the pages it changes, then as much again when they are copied back.
    needs.push_back(job.removes() ? 0 : 2 * std::max<std::uint64_t>(2 * job.text.size(), 4 * pageBytes_));
    total += needs.back();
  }
  if (free >= total + kPlentyBytes) return refusals;
  int logFrames = 0;
  int copiedFrames = 0;
  sqlite3_wal_checkpoint_v2(table_->connection().handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                            &copiedFrames);
  const std::uint64_t pending =
      static_cast<std::uint64_t>(std::max(0, logFrames - copiedFrames)) * pageBytes_;
  // Pages that deletes left free inside the file take new data without the file growing.
  const std::uint64_t reusable = static_cast<std::uint64_t>(table_->freePages()) * pageBytes_;
  std::int64_t budget = static_cast<std::int64_t>(free + reusable / 2) - static_cast<std::int64_t>(pending);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    budget -= static_cast<std::int64_t>(needs[i]);
    if (needs[i] == 0 || budget >= 0) continue;
    WriteOutcome refused;
    refused.kind = WriteOutcome::Kind::DiskFull;
    refused.message = "no room on the disk for the write: " + std::to_string(free) + " bytes free, " +
                      std::to_string(pending) + " bytes of log still to copy into the database";
    refusals[i] = std::move(refused);
  }
  return refusals;
}

WriteOutcome WriteQueue::commitAlone(const WriteJob& job) {
  WriteOutcome outcome = attempt(job);
  if (outcome.kind != WriteOutcome::Kind::DiskFull) return outcome;
  // The log may hold most of the disk: copied back and emptied, its room is free for this write.
  checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
  WriteOutcome again = attempt(job);
  if (again.kind == WriteOutcome::Kind::DiskFull && job.removes() && reserve_.release()) {
    checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
    again = attempt(job);
    again.message = outcome.message + "; the disk reserve was given back for a delete";
  }
  if (again.kind == WriteOutcome::Kind::Committed && job.removes()) {
    // Hand the pages freed back to the file system, so that other writes and the reserve find room.
    try {
      table_->connection().execute("PRAGMA incremental_vacuum");
    } catch (const StoreError&) {
    }
    checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
  }
  return again;
}

void WriteQueue::checkpoint(int mode) {
  sqlite3_wal_checkpoint_v2(table_->connection().handle(), nullptr, mode, nullptr, nullptr);
}

WriteOutcome WriteQueue::attempt(const WriteJob& job) {
  const std::int64_t committed = version_;
  try {
    table_->connection().execute("BEGIN IMMEDIATE");
    WriteOutcome outcome = writer_.apply(job, ++version_);
    table_->setLastVersion(version_);
    table_->connection().execute("COMMIT");
    return outcome;
  } catch (const std::exception& error) {
    table_->connection().rollback();
    version_ = committed;
    return failure(error);
  }
}

}  // namespace hatchery::services
