/*
 * Runs a batch of writes as one transaction. begin takes the lock and loads what the jobs look up,
 * apply works out one job at a time against rows_, and commit flushes rows_ before it queues the
 * new version and COMMIT. Whether jobs of a failed batch may be tried singly depends on
 * commitUncertain_, which commit sets and commitAlone reads.
 */
#include "PostgresWrites.h"

#include "PgTreeStatements.h"

namespace hatchery::services {

PostgresWrites::PostgresWrites(std::unique_ptr<PgConnection> connection, std::string databaseId)
    : connection_(std::move(connection)), rows_(*connection_), writer_(rows_, std::move(databaseId)) {}

std::int64_t PostgresWrites::begin(const std::vector<const WriteJob*>& writes) {
  // A connection lost with the last transaction is made again here.
  if (!connection_->healthy() && !connection_->recover())
    throw StoreError("PostgreSQL: the connection is lost and cannot be made again");
  rows_.reset();
  // The lock, the last version and what the writes look up: one round trip.
  connection_->queue("BEGIN");
  // Queued ahead of the version query, so that the version read already counts what other
  // instances have committed.
  connection_->queue(pg::kLockWrites, PgParams());
  PgParams params;
  connection_->send(pg::kSelectMeta, params.text("version"));
  rows_.sendPrefetch(writes);
  const PgResult last = connection_->take();
  rows_.takePrefetch(writes);
  return last.rows() ? last.number(0, 0) : 0;
}

WriteOutcome PostgresWrites::apply(const WriteJob& job, std::int64_t version) {
  rows_.startWrite(job);
  WriteOutcome outcome = writer_.apply(job, version);
  rows_.endWrite();
  return outcome;
}

void PostgresWrites::commit(std::int64_t version) {
  rows_.flush();
  PgParams params;
  connection_->queue(pg::kUpdateVersion, params.number(version));
  connection_->queue("COMMIT");
  try {
    connection_->sync();
    connection_->settle();
  } catch (const StoreError&) {
    // An error on a live connection is the server's answer that the commit failed; with the
    // connection gone, the outcome is unknown.
    if (!connection_->alive()) commitUncertain_ = true;
    throw;
  }
}

WriteOutcome PostgresWrites::commitAlone(const WriteJob& job) {
  if (!commitUncertain_) return attempt(job);
  WriteOutcome outcome;
  outcome.kind = WriteOutcome::Kind::Failed;
  outcome.message = "PostgreSQL: the connection was lost while committing; the write may have been applied";
  return outcome;
}

void PostgresWrites::rollback() {
  rows_.reset();
  connection_->recover();
}

}  // namespace hatchery::services
