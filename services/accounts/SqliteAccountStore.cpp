/*
 * Keeps accounts, tokens and claims in one SQLite file. An operation borrows a connection through
 * a Lease, runs cached prepared statements on it and returns it to the idle list when the Lease
 * ends. The mutex guards that list alone, not the database work, so threads run side by side on
 * separate connections and SQLite's file locking orders their writes. Broken constraints come back
 * as -1 from query, while other database errors are thrown.
 */
#include "SqliteAccountStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>

namespace hatchery::services {

// One SQLite connection with its prepared statements, used by one thread at a time.
class AccountsConnection {
 public:
  // NOMUTEX switches off SQLite's own locking of the connection, so two threads must not use one
  // at the same time; the Lease ensures that.
  explicit AccountsConnection(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      // SQLite usually leaves a handle even when opening fails. It holds the message and must
      // still be closed, so the text is copied first. The handle is null when memory ran out.
      const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("cannot open the account store " + file.string() + ": " + message);
    }
    // Waits up to 5 seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    // With a write-ahead log, readers go on while another connection writes. Synchronous NORMAL
    // then syncs less often: a power cut may lose the latest commits but does not corrupt the
    // file.
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    execute("PRAGMA foreign_keys=ON");
  }
  ~AccountsConnection() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }
  AccountsConnection(const AccountsConnection&) = delete;
  AccountsConnection& operator=(const AccountsConnection&) = delete;

  // Runs several statements from one string, which the schema relies on, and binds no parameters.
  void execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : sqlite3_errmsg(db_);
      sqlite3_free(error);
      throw std::runtime_error("account store: " + message);
    }
  }

  // Runs `sql` with its parameters bound in order; `row` sees each result row. Returns the number of
  // rows the statement changed.
  template <typename Row, typename... Values>
  int query(const char* sql, Row&& row, const Values&... values) {
    sqlite3_stmt* statement = prepared(sql);
    // SQLite counts parameters from 1, hence the increment before each use.
    int index = 0;
    (bind(statement, ++index, values), ...);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    // The reset ends the statement's hold on the database and readies it for reuse. Clearing the
    // bindings drops pointers to text that belongs to the caller and may soon be gone.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_DONE && result != SQLITE_CONSTRAINT)
      throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db_));
    // -1 means a constraint refused the row, and 0 that no row matched. After a SELECT the count
    // is left over from an earlier write and means nothing.
    return result == SQLITE_CONSTRAINT ? -1 : sqlite3_changes(db_);
  }
  template <typename... Values>
  int run(const char* sql, const Values&... values) {
    return query(
        sql, [](sqlite3_stmt*) {}, values...);
  }

 private:
  // The lookup compares addresses, not text, so pass string literals. A reused buffer with new SQL
  // in it would get the old statement back.
  sqlite3_stmt* prepared(const char* sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db_));
    statements_.emplace(sql, statement);
    return statement;
  }
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
  // stepping in query. A view whose data pointer is null binds NULL, not an empty string.
  static void bind(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  static void bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    sqlite3_bind_int64(statement, index, number);
  }
  static void bind(sqlite3_stmt* statement, int index, int number) {
    sqlite3_bind_int(statement, index, number);
  }

  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;  // keyed by the address of each literal
};

namespace {

// Kinds and roles are stored as the numbers of their enumerators, so renumbering those would
// change the meaning of existing rows. IF NOT EXISTS leaves an existing table as it is: a column
// added here does not reach older files. The primary key of claims allows one claimant per
// collection and key. The account indexes serve removeAccount, and the expiry index serves the
// sweep.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
  key TEXT PRIMARY KEY, verifier TEXT NOT NULL, kind INTEGER NOT NULL, role INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS tokens(
  hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, account TEXT, expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires);
CREATE TABLE IF NOT EXISTS claims(
  collection TEXT NOT NULL, key TEXT NOT NULL, account TEXT NOT NULL, PRIMARY KEY(collection, key)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS claims_by_account ON claims(account);
)";

// The view points into SQLite's memory and ends with the next step or reset, so callers copy it.
// NULL becomes an empty view, which is how an anonymous session regains its empty account key. The
// text is fetched before its length, since fetching may convert the value.
std::string_view textColumn(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string_view();
}

// Creates the file for its owner alone before SQLite opens it.
void createPrivately(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // Without O_TRUNC an existing file keeps its contents, and the fchmod below narrows its
  // permissions too, as the mode given here applies to new files alone.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot create the account store " + file.string());
  ::fchmod(fd, 0600);
  ::close(fd);
}

}  // namespace

// Holds one connection for one borrower. In lease()->run(...) the temporary lives to the end of
// the statement, so the connection is not returned while it is still working. Copying is barred,
// as two holders would return the same connection.
class SqliteAccountStore::Lease {
 public:
  Lease(SqliteAccountStore& store, std::unique_ptr<AccountsConnection> connection)
      : store_(store), connection_(std::move(connection)) {}
  ~Lease() {
    // Also runs when a query throws, so an error does not lose the connection.
    std::lock_guard lock(store_.mutex_);
    store_.idle_.push_back(std::move(connection_));
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  AccountsConnection* operator->() const { return connection_.get(); }

 private:
  SqliteAccountStore& store_;
  std::unique_ptr<AccountsConnection> connection_;
};

SqliteAccountStore::SqliteAccountStore(const std::filesystem::path& file) : file_(file) {
  // Must come before the first lease, or SQLite would create the file with its default
  // permissions.
  createPrivately(file);
  lease()->execute(kSchema);
}

SqliteAccountStore::~SqliteAccountStore() = default;

// Reuses the connection returned last, or opens a new one when none is idle, so there are as many
// as were ever borrowed at once. Opening happens outside the lock, so that a slow open does not
// hold up other threads.
SqliteAccountStore::Lease SqliteAccountStore::lease() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
  }
  return Lease(*this, std::make_unique<AccountsConnection>(file_));
}

// A taken key breaks the primary key, run gives -1, and the result is false rather than an
// exception.
bool SqliteAccountStore::addAccount(const Account& account) {
  return lease()->run("INSERT INTO accounts(key, verifier, kind, role) VALUES(?, ?, ?, ?)",
                      std::string_view(account.key), std::string_view(account.verifier),
                      static_cast<int>(account.kind), static_cast<int>(account.role)) == 1;
}

std::optional<Account> SqliteAccountStore::account(std::string_view key) {
  std::optional<Account> found;
  lease()->query(
      "SELECT verifier, kind, role FROM accounts WHERE key = ?",
      [&](sqlite3_stmt* row) {
        found = Account{std::string(key), std::string(textColumn(row, 0)),
                        static_cast<AccountKind>(sqlite3_column_int(row, 1)),
                        static_cast<Role>(sqlite3_column_int(row, 2))};
      },
      key);
  return found;
}

void SqliteAccountStore::setVerifier(std::string_view key, std::string_view verifier) {
  lease()->run("UPDATE accounts SET verifier = ? WHERE key = ?", verifier, key);
}

// False means that no such account exists. Setting the role it already has still counts as one
// changed row.
bool SqliteAccountStore::setRole(std::string_view key, Role role) {
  return lease()->run("UPDATE accounts SET role = ? WHERE key = ?", static_cast<int>(role), key) == 1;
}

void SqliteAccountStore::removeAccount(std::string_view key) {
  // One lease serves the whole transaction, because a transaction belongs to its connection;
  // calling lease() for each step could run the deletes outside it.
  Lease connection = lease();
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
  // not halfway through the deletes.
  connection->execute("BEGIN IMMEDIATE");
  try {
    connection->run("DELETE FROM tokens WHERE account = ?", key);
    connection->run("DELETE FROM claims WHERE account = ?", key);
    connection->run("DELETE FROM accounts WHERE key = ?", key);
    connection->execute("COMMIT");
  } catch (...) {
    // The connection goes back to the idle list, and must not carry an open transaction to its
    // next borrower.
    connection->execute("ROLLBACK");
    throw;
  }
}

void SqliteAccountStore::addToken(std::string_view hash, TokenKind kind, std::string_view accountKey,
                                  Millis expires) {
  // An anonymous session has no account: NULL, never the empty key.
  if (accountKey.empty())
    lease()->run("INSERT INTO tokens(hash, kind, account, expires) VALUES(?, ?, NULL, ?)", hash,
                 static_cast<int>(kind), expires);
  else
    lease()->run("INSERT INTO tokens(hash, kind, account, expires) VALUES(?, ?, ?, ?)", hash,
                 static_cast<int>(kind), accountKey, expires);
}

// Kind and role come from the account at the moment of asking, so a changed role shows without a
// new token. The left join keeps anonymous tokens, whose NULL kind and role read as 0, while the
// last condition drops tokens whose account is gone. A token expiring at exactly now is refused,
// matching the <= in removeExpiredTokens.
std::optional<TokenGrant> SqliteAccountStore::token(std::string_view hash, TokenKind kind, Millis now) {
  std::optional<TokenGrant> found;
  lease()->query(
      "SELECT t.account, t.expires, a.kind, a.role FROM tokens t LEFT JOIN accounts a ON a.key = t.account "
      "WHERE t.hash = ? AND t.kind = ? AND t.expires > ? AND (t.account IS NULL OR a.key IS NOT NULL)",
      [&](sqlite3_stmt* row) {
        found =
            TokenGrant{std::string(textColumn(row, 0)), static_cast<AccountKind>(sqlite3_column_int(row, 2)),
                       static_cast<Role>(sqlite3_column_int(row, 3)), sqlite3_column_int64(row, 1)};
      },
      hash, static_cast<int>(kind), now);
  return found;
}

void SqliteAccountStore::extendToken(std::string_view hash, Millis expires) {
  // An update alone: a token removed in the meantime is not brought back.
  lease()->run("UPDATE tokens SET expires = ? WHERE hash = ?", expires, hash);
}

void SqliteAccountStore::removeToken(std::string_view hash) {
  lease()->run("DELETE FROM tokens WHERE hash = ?", hash);
}

void SqliteAccountStore::removeExpiredTokens(Millis now) {
  lease()->run("DELETE FROM tokens WHERE expires <= ?", now);
}

std::optional<std::string> SqliteAccountStore::claimant(std::string_view collection, std::string_view key) {
  std::optional<std::string> found;
  lease()->query(
      "SELECT account FROM claims WHERE collection = ? AND key = ?",
      [&](sqlite3_stmt* row) { found = std::string(textColumn(row, 0)); }, collection, key);
  return found;
}

void SqliteAccountStore::claim(std::string_view collection, std::string_view key,
                               std::string_view accountKey) {
  // The first claim stands. A later one for the same collection and key is ignored without an
  // error, so claimant tells who holds it.
  lease()->run("INSERT OR IGNORE INTO claims(collection, key, account) VALUES(?, ?, ?)", collection, key,
               accountKey);
}

// Empty arguments widen the deletion: an empty collection releases all claims, whatever the key,
// and an empty key releases the whole collection.
void SqliteAccountStore::releaseClaims(std::string_view collection, std::string_view key) {
  if (collection.empty())
    lease()->run("DELETE FROM claims");
  else if (key.empty())
    lease()->run("DELETE FROM claims WHERE collection = ?", collection);
  else
    lease()->run("DELETE FROM claims WHERE collection = ? AND key = ?", collection, key);
}

}  // namespace hatchery::services
