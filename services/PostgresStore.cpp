/*
 * Sets up the tree's tables and then splits the traffic. Each read leases a pool connection for
 * the length of the call, while writes are queued to one WriteQueue that owns a separate
 * connection. The database's id, read once at start, is handed to the writer, and reads take it
 * from there.
 */
#include "PostgresStore.h"

#include <iterator>

#include "PgNodeRead.h"
#include "PgTreeStatements.h"
#include "PostgresWrites.h"

namespace hatchery::services {

void createPgTables(PgConnection& connection, const std::vector<const char*>& statements) {
  // The advisory lock below lasts until the transaction ends, so a second instance waits for this
  // COMMIT and then finds the tables there.
  connection.queue("BEGIN");
  // Instances that start together would otherwise race to create the same tables.
  connection.queue("SELECT pg_advisory_xact_lock(7521983799063146106)");
  for (const char* statement : statements) connection.queue(statement);
  connection.queue("COMMIT");
  connection.sync();
  connection.settle();
}

PostgresStore::PostgresStore(PgPool& pool) : pool_(pool) {
  std::unique_ptr<PgConnection> connection = pool.connect();
  createPgTables(*connection, {std::begin(kPgTreeTables), std::end(kPgTreeTables)});
  PgParams params;
  // The row is there: the last of the table statements inserts it when missing.
  const PgResult id = connection->run(pg::kSelectMeta, params.text("id"));
  writer_ = std::make_unique<WriteQueue>(
      std::make_unique<PostgresWrites>(std::move(connection), std::string(id.text(0, 0))));
}

PostgresStore::~PostgresStore() { writer_.reset(); }  // answers what is still queued

std::unique_ptr<NodeRead> PostgresStore::read(const NodePath& path, HidePredicate hides) {
  PgPool::Lease connection = pool_.acquire();
  return std::make_unique<PgNodeRead>(*connection, path, hides, writer_->databaseId());
}

void PostgresStore::write(NodePath path, std::string text, WriteCondition condition,
                          std::function<void(const WriteOutcome&)> done) {
  writer_->submit(WriteJob{std::move(path), std::move(text), std::move(condition), std::move(done)});
}

}  // namespace hatchery::services
