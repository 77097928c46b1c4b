#include "StoreSession.h"

#include <sqlite3.h>

namespace hatchery::services {
namespace {

// Runs a statement once and leaves it ready for the next use, whatever happens.
class Use {
 public:
  explicit Use(Statement& statement) : statement_(statement) {}
  ~Use() { statement_.reset(); }
  Statement* operator->() { return &statement_; }

 private:
  Statement& statement_;
};

SqliteConnection& prepared(SqliteConnection& connection) {
  // A rowid table keeps a record inside its page; an index-ordered table would spill anything
  // over a quarter page into overflow pages.
  connection.execute("CREATE TABLE IF NOT EXISTS nodes(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  connection.execute("PRAGMA wal_autocheckpoint=0");         // the checkpointer's job
  connection.execute("PRAGMA cache_size=-65536");            // 64 MiB: the writer reads back what it wrote
  connection.execute("PRAGMA journal_size_limit=67108864");  // a log emptied shrinks back to 64 MiB
  return connection;
}

}  // namespace

StoreSession::StoreSession(const std::filesystem::path& file)
    : connection_(file),
      selectKey_(prepared(connection_).handle(), "SELECT value FROM nodes WHERE key = ?1"),
      selectRange_(connection_.handle(),
                   "SELECT key, value FROM nodes WHERE key >= ?1 AND key < ?2 ORDER BY key"),
      deleteRange_(connection_.handle(), "DELETE FROM nodes WHERE key >= ?1 AND key < ?2"),
      update_(connection_.handle(), "UPDATE nodes SET value = ?2 WHERE key = ?1"),
      insert_(connection_.handle(), "INSERT INTO nodes(key, value) VALUES(?1, ?2)"),
      deleteKey_(connection_.handle(), "DELETE FROM nodes WHERE key = ?1") {}

std::map<std::string, std::string, std::less<>> StoreSession::allRows() {
  std::map<std::string, std::string, std::less<>> rows;
  for (auto& [key, text] : rowsFrom("")) rows.emplace(std::move(key), std::move(text));
  return rows;
}

const std::string* StoreSession::findRow(const std::string& key) {
  Use select(selectKey_);
  select->bind(1, key);
  if (!select->step()) return nullptr;
  found_ = select->column(0);
  return &found_;
}

std::vector<TreeRow> StoreSession::rowsFrom(const std::string& key) {
  std::vector<TreeRow> rows;
  const std::string end = rangeEnd(key);
  Use select(selectRange_);
  select->bind(1, key).bind(2, end);
  while (select->step()) rows.emplace_back(select->column(0), select->column(1));
  return rows;
}

std::string StoreSession::read(const NodePath& path) {
  return readNode(
      path, [this](const std::string& key) { return findRow(key); },
      [this](const std::string& key) { return rowsFrom(key); });
}

void StoreSession::write(const NodePath& path, const std::string& text) {
  const bool removing = text == "null";
  // A row above the node holds it inside its JSON: edit that row. By the rows' layout at most
  // one ancestor has a row.
  for (const auto& ancestor : ancestorRowKeys(path)) {
    const std::string* holder = findRow(ancestor);
    if (!holder) continue;
    nlohmann::json doc = nlohmann::json::parse(*holder);
    setValueAt(doc, path.keys, rowDepth(ancestor), removing ? nlohmann::json() : nlohmann::json::parse(text));
    if (doc.is_null())
      erase(ancestor);
    else
      put(ancestor, doc.dump());
    return;
  }
  const std::string key = rowKey(path);
  const std::string end = rangeEnd(key);
  if (removing) return eraseRange(key, end);
  eraseRange(key + kKeySeparator, end);  // rows below; the node's own row is updated in place
  put(key, text);
}

void StoreSession::checkpoint() {
  sqlite3_wal_checkpoint_v2(connection_.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void StoreSession::put(const std::string& key, const std::string& text) {
  bool updated = false;
  {
    Use statement(update_);
    statement->bind(1, key).bind(2, text).step();
    updated = connection_.changes() > 0;
  }
  if (!updated) {
    Use statement(insert_);
    statement->bind(1, key).bind(2, text).step();
  }
  changes_.push_back({RowChange::Kind::Put, key, text});
}

void StoreSession::erase(const std::string& key) {
  Use statement(deleteKey_);
  statement->bind(1, key).step();
  changes_.push_back({RowChange::Kind::Erase, key, {}});
}

void StoreSession::eraseRange(const std::string& start, const std::string& end) {
  Use statement(deleteRange_);
  statement->bind(1, start).bind(2, end).step();
  if (connection_.changes() > 0) changes_.push_back({RowChange::Kind::EraseRange, start, end});
}

}  // namespace hatchery::services
