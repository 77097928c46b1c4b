#include "SqliteConnection.h"

#include <sqlite3.h>

#include <mutex>

namespace hatchery::services {

void configureSqlite() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

void failOn(sqlite3* db, const std::string& what) {
  const int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
  throw StoreError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"), code == SQLITE_FULL);
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                         nullptr) != SQLITE_OK)
    failOn(db, "prepare");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::string_view text) {
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK)
    failOn(db_, "bind");
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  failOn(db_, "step");
}

Statement& Statement::bind(int index, std::int64_t number) {
  if (sqlite3_bind_int64(stmt_, index, number) != SQLITE_OK) failOn(db_, "bind");
  return *this;
}

std::int64_t Statement::number(int index) const { return sqlite3_column_int64(stmt_, index); }

std::string_view Statement::column(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, index))};
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string message = "open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "");
    sqlite3_close(db_);
    throw StoreError(message);
  }
  sqlite3_busy_timeout(db_, 10000);
  // WAL with NORMAL sync: a committed write is in the log file before the answer goes out, so it
  // survives a crash of this process; only a crash of the whole machine may lose the last commits.
  // Small pages: a commit logs every page it touches whole, and writes spread over many records
  // touch one page each, so a page much larger than a record multiplies what goes to the log.
  // Takes effect only on a new database file.
  execute("PRAGMA page_size=4096");
  execute("PRAGMA journal_mode=WAL");
  execute("PRAGMA synchronous=NORMAL");
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

int SqliteConnection::changes() const { return sqlite3_changes(db_); }

void SqliteConnection::execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) failOn(db_, sql);
}

void SqliteConnection::rollback() {
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace hatchery::services
