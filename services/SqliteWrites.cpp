#include "SqliteWrites.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>

namespace hatchery::services {
namespace {

// Past this much free space no write is weighed against it.
constexpr std::uint64_t kPlentyBytes = 256ULL * 1024 * 1024;

std::uint64_t freeBytes(const std::filesystem::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return kPlentyBytes * 2;  // cannot tell: let SQLite find out
  return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

}  // namespace

SqliteWrites::SqliteWrites(std::unique_ptr<TreeTable> table, DiskReserve& reserve,
                           std::filesystem::path folder)
    : table_(std::move(table)),
      reserve_(reserve),
      folder_(std::move(folder)),
      pageBytes_(static_cast<std::uint64_t>(table_->pageSize())),
      writer_(*table_, table_->databaseId()),
      version_(table_->lastVersion()) {}

std::int64_t SqliteWrites::begin(const std::vector<const WriteJob*>& /*writes*/) {
  table_->connection().execute("BEGIN IMMEDIATE");
  return version_;
}

void SqliteWrites::commit(std::int64_t version) {
  table_->setLastVersion(version);
  table_->connection().execute("COMMIT");
  version_ = version;
}

void SqliteWrites::rollback() { table_->connection().rollback(); }

void SqliteWrites::betweenBatches() {
  if (checkpointRequested_.exchange(false)) checkpoint(SQLITE_CHECKPOINT_PASSIVE);
}

// A write may not leave less room on the disk than copying the log back into the database needs:
// past that point no checkpoint could finish, the log could never start over, and not even a
// delete could be written. Deletes always go ahead.
std::vector<std::optional<WriteOutcome>> SqliteWrites::refusals(const std::deque<WriteJob>& batch) {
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

WriteOutcome SqliteWrites::commitAlone(const WriteJob& job) {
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

void SqliteWrites::checkpoint(int mode) {
  sqlite3_wal_checkpoint_v2(table_->connection().handle(), nullptr, mode, nullptr, nullptr);
}

}  // namespace hatchery::services
