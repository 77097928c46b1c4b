#include "SqliteStore.h"

#include <sqlite3.h>

#include "SqliteNodeRead.h"

namespace hatchery::services {
namespace {

void setCache(TreeTable& table, std::size_t bytes) {
  // Each connection may use the whole cache; the process-wide limit keeps them within it together.
  const std::string pragma = "PRAGMA cache_size=-" + std::to_string(bytes / 1024);
  table.connection().execute(pragma.c_str());
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, const SqliteStoreSettings& settings)
    : file_(folder / "database.sqlite3"), reserve_(folder / "disk-reserve", settings.reserveBytes) {
  sqlite3_soft_heap_limit64(static_cast<sqlite3_int64>(settings.cacheBytes));
  auto table = std::make_unique<TreeTable>(file_);
  table->connection().execute("PRAGMA wal_autocheckpoint=0");         // the checkpointer's job
  table->connection().execute("PRAGMA journal_size_limit=67108864");  // an emptied log shrinks to 64 MiB
  setCache(*table, settings.cacheBytes);
  writer_ = std::make_unique<WriteQueue>(std::move(table), reserve_, folder);
  const std::size_t cacheBytes = settings.cacheBytes;
  readers_ = std::make_unique<ReaderPool>(file_, settings.maxReaders, [cacheBytes](TreeTable& reader) {
    setCache(reader, cacheBytes);
    reader.connection().execute("PRAGMA query_only=1");
  });
  checkpointer_ = std::make_unique<Checkpointer>(
      file_, [this] { writer_->requestCheckpoint(); }, [this] { reserve_.restore(); });
}

SqliteStore::~SqliteStore() {
  checkpointer_.reset();
  writer_.reset();  // answers what is still queued
}

std::unique_ptr<NodeRead> SqliteStore::read(const NodePath& path, HidePredicate hides) {
  return std::make_unique<SqliteNodeRead>(readers_->acquire(), path, std::move(hides), writer_->databaseId());
}

void SqliteStore::write(NodePath path, std::string text, WriteCondition condition,
                        std::function<void(const WriteOutcome&)> done) {
  writer_->submit(WriteJob{std::move(path), std::move(text), std::move(condition), std::move(done)});
}

}  // namespace hatchery::services
