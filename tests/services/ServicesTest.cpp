/*
 * Gives the fixture its direct view of the stores, past the server's own HTTP answers. storedRows
 * turns a node path into a key range and counts its rows with the same condition in either store,
 * while storedAccounts collects the account data as text for searching. The rest names the stores
 * and tells whether PostgreSQL can run.
 */
#include "ServicesTest.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "TreeRows.h"
#include "support/ServicesProcessPostgres.h"

namespace hatchery::test {
namespace {

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts keys from `first` up to but without `end`. A failure gives -1, which cannot be mistaken
// for a count. The read-only open also keeps a missing file from being created.
int sqliteRows(const std::filesystem::path& file, const std::string& first, const std::string& end) {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when the open fails, and it has to be closed too.
    sqlite3_close(database);
    return -1;
  }
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(database, "SELECT count(*) FROM nodes WHERE key >= ?1 AND key < ?2", -1, &count,
                     nullptr);
  sqlite3_bind_text(count, 1, first.data(), static_cast<int>(first.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(count, 2, end.data(), static_cast<int>(end.size()), SQLITE_TRANSIENT);
  const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  sqlite3_finalize(count);
  sqlite3_close(database);
  return rows;
}

}  // namespace

std::string storeName(const ::testing::TestParamInfo<ServicesStore>& store) {
  return store.param == ServicesStore::Sqlite ? "Sqlite" : "Postgres";
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter.
void PrintTo(ServicesStore store, std::ostream* out) {
  *out << (store == ServicesStore::Sqlite ? "Sqlite" : "Postgres");
}

bool postgresRuns() { return whyNoPostgres().empty(); }

std::string whyNoPostgres() {
  std::string whyNot;
  TestPostgres::instance(whyNot);
  return whyNot.empty() ? "" : "no PostgreSQL server for the PostgreSQL store: " + whyNot;
}

int ServicesTest::storedRows(const services::NodePath& path) const {
  const std::string first = services::rowKey(path), end = services::rangeEnd(first);
  if (services.store() == ServicesStore::Sqlite)
    return sqliteRows(services.dataFolder() / "database.sqlite3", first, end);
  return std::stoi(TestPostgres::query(services.database(),
                                       "SELECT count(*) FROM nodes WHERE key >= $1 AND key < $2",
                                       {first, end})
                       .at(0));
}

std::string ServicesTest::storedAccounts() const {
  std::string stored;
  if (services.store() == ServicesStore::Postgres) {
    for (const char* table : {"accounts", "tokens", "claims"})
      for (const std::string& row :
           TestPostgres::query(services.database(), std::string("SELECT * FROM ") + table))
        stored += row + "\n";
    return stored;
  }
  // The prefix also takes in SQLite's side files, such as the write-ahead log, where recent writes
  // can stand before they reach the main file.
  for (const auto& entry : std::filesystem::directory_iterator(services.dataFolder()))
    if (entry.path().filename().string().starts_with("accounts.sqlite3")) stored += fileText(entry.path());
  return stored;
}

HATCHERY_ON_EACH_STORE(ServicesTest);

}  // namespace hatchery::test
