#include "SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "SqliteNodeRead.h"

namespace hatchery::services {
namespace {

void setCache(TreeTable& table, std::size_t bytes) {
  const std::string pragma = "PRAGMA cache_size=-" + std::to_string(bytes / 1024);
  table.connection().execute(pragma.c_str());
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, const SqliteStoreSettings& settings)
    : file_(folder / "database.sqlite3"), reserve_(folder / "disk-reserve", settings.reserveBytes) {
  configureSqlite();  // without effect when SQLite is in use already
  auto table = std::make_unique<TreeTable>(file_);
  table->connection().execute("PRAGMA wal_autocheckpoint=0");         // the checkpointer's job
  table->connection().execute("PRAGMA journal_size_limit=67108864");  // an emptied log shrinks to 64 MiB
  // The cache is shared out, half to the writer, which reads back what it writes, and half among
  // the readers: together they never hold more, whatever the data size.
  setCache(*table, settings.cacheBytes / 2);
  auto writes = std::make_unique<SqliteWrites>(std::move(table), reserve_, folder);
  writes_ = writes.get();
  writer_ = std::make_unique<WriteQueue>(std::move(writes));
  const std::size_t cacheBytes =
      std::max<std::size_t>(settings.cacheBytes / 2 / settings.maxReaders, 64 * 1024);
  readers_ = std::make_unique<ReaderPool>(file_, settings.maxReaders, [cacheBytes](TreeTable& reader) {
    setCache(reader, cacheBytes);
    reader.connection().execute("PRAGMA query_only=1");
  });
  checkpointer_ = std::make_unique<Checkpointer>(
      file_, [this] { writes_->requestCheckpoint(); }, [this] { reserve_.restore(); });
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
