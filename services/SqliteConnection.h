#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "StoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hatchery::services {

// Process-wide SQLite settings: no count of SQLite's memory, which would have every allocation of
// every thread take one lock. SQLite takes them only before its first connection in the process,
// so the program calls this first, before any store opens a database.
void configureSqlite();

// One prepared statement, reset after each use so it can run again.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds without copying: `text` must stay alive until reset().
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t number);
  bool step();  // true while a row is available
  std::string_view column(int index) const;
  std::int64_t number(int index) const;
  void reset();

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs a statement once and leaves it ready for the next use, whatever happens.
class Use {
 public:
  explicit Use(Statement& statement) : statement_(statement) {}
  ~Use() { statement_.reset(); }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  Statement* operator->() const { return &statement_; }

 private:
  Statement& statement_;
};

// One SQLite connection in WAL mode; used by one thread at a time.
class SqliteConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void execute(const char* sql);
  int changes() const;  // rows changed by the last statement
  // Rolls back the open transaction, if SQLite has not already done so after an error.
  void rollback();
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// [[noreturn]]: throws StoreError with SQLite's message for the last failure on `db`.
[[noreturn]] void failOn(sqlite3* db, const std::string& what);

}  // namespace hatchery::services
