#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "Checkpointer.h"
#include "DiskReserve.h"
#include "ReaderPool.h"
#include "SqliteStoreSettings.h"
#include "SqliteWrites.h"
#include "Store.h"
#include "WriteQueue.h"

namespace hatchery::services {

// The tree in one SQLite file in WAL mode: one writer thread, reads on snapshots of their own.
class SqliteStore final : public Store {
 public:
  SqliteStore(const std::filesystem::path& folder, const SqliteStoreSettings& settings);
  ~SqliteStore() override;

  std::unique_ptr<NodeRead> read(const NodePath& path, HidePredicate hides) override;
  void write(NodePath path, std::string text, WriteCondition condition,
             std::function<void(const WriteOutcome&)> done) override;

 private:
  std::filesystem::path file_;
  DiskReserve reserve_;
  SqliteWrites* writes_ = nullptr;  // owned by the writer
  std::unique_ptr<WriteQueue> writer_;
  std::unique_ptr<ReaderPool> readers_;
  std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace hatchery::services
