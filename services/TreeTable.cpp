/*
 * Keeps the tree's rows, version stamps and metadata in SQLite tables on one connection. The
 * statements on these tables are prepared once and shared between calls, so each use holds its
 * statement through a Use. Rows and stamps are written separately: put and the erases leave stamps
 * alone, so a caller has to stamp its write in the same transaction for tags to follow it.
 */
#include "TreeTable.h"

#include <algorithm>
#include <random>

namespace hatchery::services {
namespace {

SqliteConnection& prepared(SqliteConnection& connection) {
  // Space freed by deletes goes back to the file system in steps (see the writer), so a full disk
  // can be relieved by deleting. Takes effect only on a new database file.
  connection.execute("PRAGMA auto_vacuum=INCREMENTAL");
  // A rowid table keeps a record inside its page; an index-ordered table would spill anything
  // over a quarter page into overflow pages.
  connection.execute("CREATE TABLE IF NOT EXISTS nodes(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  connection.execute(
      "CREATE TABLE IF NOT EXISTS stamps(key TEXT PRIMARY KEY, tree INTEGER NOT NULL, whole INTEGER NOT "
      "NULL) "
      "WITHOUT ROWID");
  connection.execute("CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  return connection;
}

}  // namespace

// Members are initialized in declaration order, so prepared() sits in the first statement after
// connection_, and the later ones find their tables.
TreeTable::TreeTable(const std::filesystem::path& file)
    : connection_(file),
      begin_(prepared(connection_).handle(), "BEGIN"),
      commit_(connection_.handle(), "COMMIT"),
      selectKey_(connection_.handle(), "SELECT value FROM nodes WHERE key = ?1"),
      selectAny_(connection_.handle(), "SELECT 1 FROM nodes WHERE key >= ?1 AND key < ?2 LIMIT 1"),
      selectRange_(connection_.handle(),
                   "SELECT key, value FROM nodes WHERE key >= ?1 AND key < ?2 ORDER BY key"),
      update_(connection_.handle(), "UPDATE nodes SET value = ?2 WHERE key = ?1"),
      insert_(connection_.handle(), "INSERT INTO nodes(key, value) VALUES(?1, ?2)"),
      deleteKey_(connection_.handle(), "DELETE FROM nodes WHERE key = ?1"),
      deleteRange_(connection_.handle(), "DELETE FROM nodes WHERE key >= ?1 AND key < ?2"),
      selectTree_(connection_.handle(), "SELECT tree FROM stamps WHERE key = ?1"),
      selectWhole_(connection_.handle(), "SELECT whole FROM stamps WHERE key = ?1"),
      upsertWritten_(connection_.handle(),
                     "INSERT INTO stamps(key, tree, whole) VALUES(?1, ?2, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET tree = ?2, whole = ?2"),
      upsertAncestor_(connection_.handle(),
                      "INSERT INTO stamps(key, tree, whole) VALUES(?1, ?2, 0) "
                      "ON CONFLICT(key) DO UPDATE SET tree = ?2"),
      deleteStamps_(connection_.handle(), "DELETE FROM stamps WHERE key >= ?1 AND key < ?2"),
      selectMeta_(connection_.handle(), "SELECT value FROM meta WHERE name = ?1"),
      upsertMeta_(connection_.handle(),
                  "INSERT INTO meta(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET value = ?2") {
}

// A plain BEGIN takes no lock yet; the first read after it fixes the snapshot, which then lasts
// until endRead().
void TreeTable::beginRead() {
  Use use(begin_);
  use->step();
}

void TreeTable::endRead() {
  Use use(commit_);
  use->step();
}

std::optional<std::string> TreeTable::row(const std::string& key) {
  Use select(selectKey_);
  select->bind(1, key);
  if (!select->step()) return std::nullopt;
  // Copied, because SQLite's column memory does not outlast the statement's reset.
  return std::string(select->column(0));
}

std::optional<Holder> TreeTable::firstRow(std::vector<std::string> keys) {
  for (auto& key : keys)
    if (auto text = row(key)) return Holder{std::move(key), std::move(*text)};
  return std::nullopt;
}

bool TreeTable::anyRow(const std::string& start, const std::string& end) {
  Use select(selectAny_);
  select->bind(1, start).bind(2, end);
  return select->step();
}

// Walks share selectRange_, so a second one begun before this one ends would rebind the same
// cursor.
TreeTable::Walk::Walk(TreeTable& table, std::string start, std::string end)
    : statement_(table.selectRange_), start_(std::move(start)), end_(std::move(end)) {
  statement_->bind(1, start_).bind(2, end_);
}

// A step replaces the current row, so the views from key() and text() must be used before the next
// call.
bool TreeTable::Walk::next() { return statement_->step(); }

void TreeTable::put(const std::string& key, std::string_view text) {
  {
    // An existing row is updated in place; a change count of 0 means the key has no row, and the
    // insert below makes one. The inner scope ends the update's Use first.
    Use statement(update_);
    statement->bind(1, key).bind(2, text).step();
    if (connection_.changes() > 0) return;
  }
  Use statement(insert_);
  statement->bind(1, key).bind(2, text).step();
}

void TreeTable::erase(const std::string& key) {
  Use statement(deleteKey_);
  statement->bind(1, key).step();
}

void TreeTable::eraseRange(const std::string& start, const std::string& end) {
  Use statement(deleteRange_);
  statement->bind(1, start).bind(2, end).step();
}

std::int64_t TreeTable::stamp(Statement& select, const std::string& key) {
  Use use(select);
  use->bind(1, key);
  return use->step() ? use->number(0) : 0;
}

std::int64_t TreeTable::tagVersion(const std::string& key, const std::vector<std::string>& ancestorKeys) {
  // A node with tree 5 under an ancestor with whole 7 gets 7. If that ancestor's tree is 9, from a
  // write to a sibling, it is not looked at. A missing stamp counts as 0.
  std::int64_t version = stamp(selectTree_, key);
  for (const auto& ancestor : ancestorKeys) version = std::max(version, stamp(selectWhole_, ancestor));
  return version;
}

void TreeTable::stampWritten(const std::string& key, std::int64_t version) {
  // Both columns move because the node itself was replaced; nodes below it see the version through
  // `whole`.
  Use statement(upsertWritten_);
  statement->bind(1, key).bind(2, version).step();
}

void TreeTable::stampAncestor(const std::string& key, std::int64_t version) {
  // Only `tree` moves, and a new stamp starts with whole 0, so nodes beside the written one keep
  // their tags.
  Use statement(upsertAncestor_);
  statement->bind(1, key).bind(2, version).step();
}

void TreeTable::eraseStamps(const std::string& start, const std::string& end) {
  Use statement(deleteStamps_);
  statement->bind(1, start).bind(2, end).step();
}

int TreeTable::pageSize() {
  Statement select(connection_.handle(), "PRAGMA page_size");
  Use use(select);
  return use->step() ? static_cast<int>(use->number(0)) : 4096;
}

std::int64_t TreeTable::freePages() {
  Statement select(connection_.handle(), "PRAGMA freelist_count");
  Use use(select);
  return use->step() ? use->number(0) : 0;
}

// The first call on a new database writes the id and later calls read it back, so that first call
// needs a connection that may write.
std::string TreeTable::databaseId() {
  {
    Use select(selectMeta_);
    select->bind(1, std::string_view("id"));
    if (select->step()) return std::string(select->column(0));
  }
  // Tags of a database made anew never match those of the one before it.
  std::random_device random;
  // Two numbers of eight hex digits each, and the terminating zero.
  char id[17];
  std::snprintf(id, sizeof id, "%08x%08x", random(), random());
  Use insert(upsertMeta_);
  insert->bind(1, std::string_view("id")).bind(2, std::string_view(id)).step();
  return id;
}

std::int64_t TreeTable::lastVersion() {
  Use select(selectMeta_);
  select->bind(1, std::string_view("version"));
  // The version is kept as decimal text, like the other values in meta; no row yet means 0.
  return select->step() ? std::stoll(std::string(select->column(0))) : 0;
}

void TreeTable::setLastVersion(std::int64_t version) {
  const std::string text = std::to_string(version);
  Use statement(upsertMeta_);
  statement->bind(1, std::string_view("version")).bind(2, text).step();
}

}  // namespace hatchery::services
