#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "StoreError.h"

struct pg_conn;
struct pg_result;

namespace hatchery::services {

// A statement that each connection prepares once, on its first use, under `name`.
struct PgStatement {
  const char* name;
  const char* sql;
};

// The parameters of one statement, in order. Text is sent in binary form, its bytes as they are,
// so a big value is neither copied nor needs a terminating zero (the statement declares the
// parameter `::text`); numbers and lists of text are sent as text.
class PgParams {
 public:
  PgParams() = default;
  PgParams(const PgParams&) = delete;
  PgParams& operator=(const PgParams&) = delete;

  PgParams& text(std::string_view value);  // `value` must stay alive until the statement is sent
  PgParams& number(std::int64_t value);
  PgParams& textList(const std::vector<std::string>& values);     // a `::text[]` parameter
  PgParams& numberList(const std::vector<std::int64_t>& values);  // `::bigint[]`, `::integer[]`

 private:
  friend class PgConnection;
  PgParams& add(const char* value, int length, int format);

  std::vector<const char*> values_;
  std::vector<int> lengths_;
  std::vector<int> formats_;
  std::deque<std::string> owned_;  // a deque keeps the addresses handed out
};

// One statement's result rows, as text.
class PgResult {
 public:
  PgResult() = default;
  explicit PgResult(pg_result* result) : result_(result) {}
  PgResult(PgResult&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
  PgResult& operator=(PgResult&& other) noexcept;
  ~PgResult();

  int rows() const;
  bool null(int row, int column) const;
  std::string_view text(int row, int column) const;
  std::int64_t number(int row, int column) const;  // 0 for null
  std::int64_t changed() const;                    // rows an INSERT, UPDATE or DELETE changed

 private:
  pg_result* result_ = nullptr;
};

// One connection to PostgreSQL in pipeline mode, used by one thread at a time. Statements are sent
// without waiting and their results read back in order, so a run of statements costs one round
// trip; a failure shows when its result is read, and the statements after it until the next sync
// fail with it. Outside BEGIN ... COMMIT, the statements between two syncs form one transaction.
class PgConnection {
 public:
  // Connects; throws StoreError with libpq's message when it cannot, or when the database's
  // encoding could not hold every text the tree stores.
  explicit PgConnection(const std::string& connection);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Sends a statement whose result is only checked, when a later result is read.
  void queue(const PgStatement& statement, const PgParams& params);
  void queue(const char* command);  // a statement without parameters: BEGIN, COMMIT, DDL
  // Sends a statement whose result take() or takeRows() gives back, in the order they were sent.
  void send(const PgStatement& statement, const PgParams& params);
  void sync();

  // The result of the next statement sent with send(); throws StoreError for it or for any
  // queued statement before it.
  PgResult take();
  // The same, one row at a time, so a result of any size needs the memory of one row.
  void takeRows(const std::function<void(const PgResult& rows, int row)>& each);
  // Reads every result still due; throws StoreError on the first failure.
  void settle();
  // One statement in a transaction of its own: send, sync, take.
  PgResult run(const PgStatement& statement, const PgParams& params);

  // After a failure: drops what is still due, rolls back an open transaction and, when the
  // connection was lost, connects again. Never throws; false when the connection is unusable.
  bool recover() noexcept;
  // Nothing due, no transaction open, the connection alive: an idle connection whose server has
  // ended it (a restart of the database) is found out here.
  bool healthy();
  bool alive() const;
  // "database D on H:P", for the log; never the password.
  std::string description() const;

 private:
  enum class Kind { Checked, Wanted, Prepare, Sync };
  struct Due {
    Kind kind;
    std::string prepared;  // Prepare: the statement's name
  };
  void sendPrepared(const PgStatement& statement, const PgParams& params, Kind kind);
  void flush();
  // Reads the result at the front of what is due; throws StoreError on a failure when `check`.
  PgResult next(bool check = true);
  void takeUntilWanted();
  [[noreturn]] void fail(const std::string& what) const;

  pg_conn* connection_ = nullptr;
  std::deque<Due> due_;
  bool flushed_ = true;
  bool ended_ = false;  // the server spoke while nothing was asked: it has ended the connection
  std::unordered_set<std::string> prepared_;
};

}  // namespace hatchery::services
