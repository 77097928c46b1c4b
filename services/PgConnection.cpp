/*
 * Drives a libpq connection in pipeline mode. Statements and syncs that go out append an entry to
 * `due_`, and each answer read removes the front one, so that queue mirrors the order in which the
 * server replies. Checked and Prepare results are consumed on the way to a Wanted one, which
 * take() or takeRows() hands to the caller. Reading goes through flush() first, because the server
 * may hold its answers back until a sync or flush request. After a failure, recover() brings
 * `due_`, the transaction and the prepared names back in step with the server.
 */
#include "PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <exception>
#include <optional>

namespace hatchery::services {
namespace {

// Results read before more statements go out: the server's answers must never fill the socket
// while this side still sends, or both would wait for each other.
constexpr std::size_t kMostDue = 512;

constexpr const char* kDiskFull = "53100";

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The failure a result reports, with the server's message; a full disk is told apart.
StoreError failureOf(const PGresult* result) {
  // Null when the result carries no SQLSTATE, as with errors libpq raises itself, so it is tested
  // before it becomes a string_view.
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  return StoreError("PostgreSQL: " + trimmed(PQresultErrorMessage(result)),
                    state && std::string_view(state) == kDiskFull);
}

}  // namespace

// Keeps only the pointer, so the bytes must outlive the send. The three vectors grow together:
// index 0 of each describes `$1`.
PgParams& PgParams::add(const char* value, int length, int format) {
  values_.push_back(value);
  lengths_.push_back(length);
  formats_.push_back(format);
  return *this;
}

PgParams& PgParams::text(std::string_view value) {
  // libpq sends a null pointer as SQL NULL, so a default-constructed view is turned into an empty
  // text. Format 1 (binary) is what makes libpq use the length.
  return add(value.data() ? value.data() : "", static_cast<int>(value.size()), 1);
}

PgParams& PgParams::number(std::int64_t value) {
  const std::string& text = owned_.emplace_back(std::to_string(value));
  return add(text.c_str(), 0, 0);
}

// Builds an array literal: the values a and b"c become {"a","b\"c"}, and an empty vector becomes
// {}. Quoting every element keeps commas, braces, empty strings and the word NULL plain text.
PgParams& PgParams::textList(const std::vector<std::string>& values) {
  std::string& list = owned_.emplace_back("{");
  for (const std::string& value : values) {
    // A size above 1 means an element already follows the opening brace.
    if (list.size() > 1) list += ',';
    list += '"';
    for (const char c : value) {
      if (c == '"' || c == '\\') list += '\\';
      list += c;
    }
    list += '"';
  }
  list += '}';
  return add(list.c_str(), 0, 0);
}

PgParams& PgParams::numberList(const std::vector<std::int64_t>& values) {
  std::string& list = owned_.emplace_back("{");
  for (const std::int64_t value : values) {
    if (list.size() > 1) list += ',';
    list += std::to_string(value);
  }
  list += '}';
  return add(list.c_str(), 0, 0);
}

PgResult& PgResult::operator=(PgResult&& other) noexcept {
  if (this != &other) {
    // PQclear accepts null. Taking the other's pointer by exchange leaves it null, so a result is
    // cleared once.
    PQclear(result_);
    result_ = std::exchange(other.result_, nullptr);
  }
  return *this;
}

PgResult::~PgResult() { PQclear(result_); }

int PgResult::rows() const { return result_ ? PQntuples(result_) : 0; }

bool PgResult::null(int row, int column) const { return PQgetisnull(result_, row, column) == 1; }

// The view points into the result and dies with it. A null field gives an empty view; null() tells
// it from an empty text.
std::string_view PgResult::text(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::int64_t PgResult::number(int row, int column) const {
  const std::string_view digits = text(row, column);
  std::int64_t value = 0;
  // from_chars leaves `value` alone when it finds no digits, which is how a null field comes out
  // as 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::int64_t PgResult::changed() const {
  const char* count = result_ ? PQcmdTuples(result_) : "";
  std::int64_t value = 0;
  std::from_chars(count, count + std::char_traits<char>::length(count), value);
  return value;
}

PgConnection::PgConnection(const std::string& connection) {
  // The operator's text may be a URI or key=value pairs, and may set its own time limit for
  // connecting (an unreachable host would otherwise hold a thread for minutes); the encoding is
  // always ours.
  const char* keys[] = {"connect_timeout", "dbname", "client_encoding", "fallback_application_name", nullptr};
  const char* values[] = {"10", connection.c_str(), "UTF8", "hatchery-services", nullptr};
  // The final 1 lets libpq expand `dbname` as a connection string. Later keywords override earlier
  // ones, so the order matters: the operator's text can replace `connect_timeout` but not
  // `client_encoding`.
  connection_ = PQconnectdbParams(keys, values, 1);
  if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish. The destructor does
    // not run when a constructor throws, so each failure path here must finish the connection
    // itself.
    const std::string message = connection_ ? trimmed(PQerrorMessage(connection_)) : "out of memory";
    PQfinish(connection_);
    connection_ = nullptr;
    throw StoreError("cannot connect to PostgreSQL: " + message);
  }
  const char* encoding = PQparameterStatus(connection_, "server_encoding");
  if (!encoding || (std::string_view(encoding) != "UTF8" && std::string_view(encoding) != "SQL_ASCII")) {
    const std::string found = encoding ? encoding : "unknown";
    PQfinish(connection_);
    connection_ = nullptr;
    throw StoreError("the PostgreSQL database's encoding is " + found + "; it must be UTF8");
  }
  // The server's notices ("already exists, skipping") are no news to an operator.
  PQsetNoticeProcessor(
      connection_, [](void*, const char*) {}, nullptr);
  if (!PQenterPipelineMode(connection_)) {
    const std::string message = trimmed(PQerrorMessage(connection_));
    PQfinish(connection_);
    throw StoreError("PostgreSQL pipeline mode: " + message);
  }
}

PgConnection::~PgConnection() { PQfinish(connection_); }

std::string PgConnection::description() const {
  return std::string("database ") + PQdb(connection_) + " on " + PQhost(connection_) + ":" +
         PQport(connection_);
}

void PgConnection::fail(const std::string& what) const {
  throw StoreError("PostgreSQL " + what + ": " + trimmed(PQerrorMessage(connection_)));
}

void PgConnection::sendPrepared(const PgStatement& statement, const PgParams& params, Kind kind) {
  // The name counts as prepared once the prepare is sent, so later uses in the same pipeline skip
  // it. next() takes it out again if the prepare fails or is skipped.
  if (prepared_.insert(statement.name).second) {
    if (!PQsendPrepare(connection_, statement.name, statement.sql, 0, nullptr)) {
      prepared_.erase(statement.name);
      fail("prepare");
    }
    due_.push_back({Kind::Prepare, statement.name});
  }
  if (!PQsendQueryPrepared(connection_, statement.name, static_cast<int>(params.values_.size()),
                           params.values_.data(), params.lengths_.data(), params.formats_.data(), 0))
    fail("send");
  due_.push_back({kind, {}});
  flushed_ = false;
  // With 513 checked entries due, all of them are read here. Reading stops at a Wanted entry,
  // whose result belongs to the caller's take(). Since next() throws, queue() and send() can
  // report the failure of an earlier statement.
  if (due_.size() > kMostDue && due_.front().kind != Kind::Wanted) {
    flush();
    while (!due_.empty() && due_.front().kind != Kind::Wanted) next();
  }
}

void PgConnection::queue(const PgStatement& statement, const PgParams& params) {
  sendPrepared(statement, params, Kind::Checked);
}

void PgConnection::send(const PgStatement& statement, const PgParams& params) {
  sendPrepared(statement, params, Kind::Wanted);
}

// Pipeline mode allows only the extended query protocol, hence PQsendQueryParams even without
// parameters; it takes one command per string.
void PgConnection::queue(const char* command) {
  if (!PQsendQueryParams(connection_, command, 0, nullptr, nullptr, nullptr, nullptr, 0)) fail("send");
  due_.push_back({Kind::Checked, {}});
  flushed_ = false;
}

void PgConnection::sync() {
  if (!PQpipelineSync(connection_)) fail("sync");
  due_.push_back({Kind::Sync, {}});
  flushed_ = true;
}

// A flush request makes the server send the answers it has so far without ending the transaction,
// as a sync could. It is needed only when something went out since the last request or sync.
void PgConnection::flush() {
  if (!flushed_) {
    if (!PQsendFlushRequest(connection_)) fail("flush");
    flushed_ = true;
  }
  if (PQflush(connection_) != 0) fail("flush");
}

// `due_` must not be empty. The entry is popped before anything is read or thrown, so the queue
// stays in step with the connection even when the result is a failure.
PgResult PgConnection::next(bool check) {
  const Due due = std::move(due_.front());
  due_.pop_front();
  pg_result* first = PQgetResult(connection_);
  if (due.kind != Kind::Sync)  // a statement's results end with a null one; a sync's has none
    while (pg_result* rest = PQgetResult(connection_)) PQclear(rest);
  PgResult result(first);
  const ExecStatusType status = first ? PQresultStatus(first) : PGRES_FATAL_ERROR;
  const bool ok = due.kind == Kind::Sync ? status == PGRES_PIPELINE_SYNC
                                         : status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  if (!ok && due.kind == Kind::Prepare) prepared_.erase(due.prepared);
  if (ok || !check) return result;
  // No result although one was due means the connection is lost, so the message comes from the
  // connection.
  if (!first) fail("connection");
  if (status == PGRES_PIPELINE_ABORTED) throw StoreError("PostgreSQL: statement skipped after a failure");
  throw failureOf(first);
}

// Consumes checked results up to the next Wanted entry, which it leaves at the front. A failed one
// throws from here, before the wanted result is reached.
void PgConnection::takeUntilWanted() {
  if (due_.empty()) throw StoreError("PostgreSQL: no result is due");
  flush();
  while (due_.front().kind != Kind::Wanted) {
    next();
    if (due_.empty()) throw StoreError("PostgreSQL: no result is due");
  }
}

PgResult PgConnection::take() {
  takeUntilWanted();
  return next();
}

void PgConnection::takeRows(const std::function<void(const PgResult& rows, int row)>& each) {
  takeUntilWanted();
  // Popped by hand because the loop below reads the results itself instead of through next().
  due_.pop_front();
  PQsetSingleRowMode(connection_);  // failing that, the rows come in one result
  // The statement's results are read to their end whatever happens, so the next ones stay in step.
  std::optional<StoreError> failure;
  std::exception_ptr thrown;
  bool complete = false;  // a lost connection ends the results early, without the last one
  while (PGresult* raw = PQgetResult(connection_)) {
    PgResult rows(raw);
    const ExecStatusType status = PQresultStatus(raw);
    // In single-row mode each row comes as PGRES_SINGLE_TUPLE, and a successful end is marked by a
    // PGRES_TUPLES_OK result without rows.
    complete = complete || status == PGRES_TUPLES_OK;
    if (status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE) {
      if (!failure) failure = failureOf(raw);
      continue;
    }
    for (int row = 0; row < rows.rows() && !failure && !thrown; ++row) {
      try {
        each(rows, row);
      } catch (...) {
        thrown = std::current_exception();
      }
    }
  }
  // The callback's own exception wins over a server failure.
  if (thrown) std::rethrow_exception(thrown);
  if (failure) throw *failure;
  if (!complete) fail("connection");
}

void PgConnection::settle() {
  flush();
  while (!due_.empty()) next();
}

// Expects no earlier send() to be still untaken, since take() returns the oldest wanted result.
// settle() then reads the sync's answer, leaving nothing due.
PgResult PgConnection::run(const PgStatement& statement, const PgParams& params) {
  send(statement, params);
  sync();
  PgResult result = take();
  settle();
  return result;
}

bool PgConnection::healthy() {
  if (ended_ || !due_.empty() || PQstatus(connection_) != CONNECTION_OK) return false;
  // Nothing is asked, so whatever has come is the server's goodbye.
  pollfd socket{PQsocket(connection_), POLLIN, 0};
  // The zero timeout makes this a check without waiting. `ended_` stays set until recover()
  // reconnects.
  if (::poll(&socket, 1, 0) > 0) ended_ = true;
  return !ended_ && PQtransactionStatus(connection_) == PQTRANS_IDLE;
}

bool PgConnection::alive() const { return PQstatus(connection_) == CONNECTION_OK; }

bool PgConnection::recover() noexcept {
  try {
    if (!ended_ && PQstatus(connection_) == CONNECTION_OK) {
      // After a failure the server skips everything up to the next sync, so one must close the
      // queue before it is drained; otherwise the ROLLBACK would be skipped too.
      if (!due_.empty() && due_.back().kind != Kind::Sync) sync();
      flush();
      while (!due_.empty()) next(false);
      // A BEGIN block outlives the sync, open or failed, and has to be ended explicitly.
      if (PQtransactionStatus(connection_) != PQTRANS_IDLE) {
        queue("ROLLBACK");
        sync();
        settle();
      }
      if (PQstatus(connection_) == CONNECTION_OK && PQtransactionStatus(connection_) == PQTRANS_IDLE)
        return true;
    }
  } catch (const std::exception&) {
  }
  // Lost, ended by the server, or in a state no rollback ends: start over on a new connection.
  ended_ = false;
  // Prepared statements live in the server's session; names kept across the reset would never be
  // prepared again on the new one.
  due_.clear();
  prepared_.clear();
  flushed_ = true;
  PQreset(connection_);
  return PQstatus(connection_) == CONNECTION_OK && PQenterPipelineMode(connection_) == 1;
}

}  // namespace hatchery::services
