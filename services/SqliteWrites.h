#pragma once
#include <atomic>
#include <filesystem>
#include <memory>

#include "DiskReserve.h"
#include "TreeTable.h"
#include "WriteTransactions.h"

namespace hatchery::services {

// The write transactions of the SQLite store, on its one writing connection. The free space of the
// disk is weighed before each batch; on a full disk a delete gives back the disk reserve and tries
// again, so space can still be freed.
class SqliteWrites final : public WriteTransactions {
 public:
  // `folder` holds the database: its free space is weighed before each write.
  SqliteWrites(std::unique_ptr<TreeTable> table, DiskReserve& reserve, std::filesystem::path folder);

  std::int64_t begin(const std::vector<const WriteJob*>& writes) override;
  void commit(std::int64_t version) override;
  void rollback() override;
  TreeWriter& writer() override { return writer_; }
  const std::string& databaseId() const override { return writer_.databaseId(); }
  std::vector<std::optional<WriteOutcome>> refusals(const std::deque<WriteJob>& batch) override;
  WriteOutcome commitAlone(const WriteJob& job) override;
  void betweenBatches() override;

  // Has the writer run one checkpoint between two commits, when no write can overtake it.
  void requestCheckpoint() { checkpointRequested_ = true; }

 private:
  void checkpoint(int mode);

  std::unique_ptr<TreeTable> table_;
  DiskReserve& reserve_;
  std::filesystem::path folder_;
  std::uint64_t pageBytes_;
  TreeWriter writer_;
  std::int64_t version_;  // the last committed: this connection is the database's only writer
  std::atomic<bool> checkpointRequested_ = false;
};

}  // namespace hatchery::services
