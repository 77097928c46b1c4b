#pragma once
#include <memory>
#include <string>
#include <vector>

#include "PgPool.h"
#include "Store.h"
#include "WriteQueue.h"

namespace hatchery::services {

// The tree in a PostgreSQL database that several instances share: reads on the pool's
// connections, each in a snapshot of its own; writes gathered into transactions on a connection
// of the store's own, as in SQLite, under the database's write lock.
class PostgresStore final : public Store {
 public:
  // Creates the tables when they are missing; throws StoreError.
  explicit PostgresStore(PgPool& pool);
  ~PostgresStore() override;

  std::unique_ptr<NodeRead> read(const NodePath& path, HidePredicate hides) override;
  void write(NodePath path, std::string text, WriteCondition condition,
             std::function<void(const WriteOutcome&)> done) override;

 private:
  PgPool& pool_;
  std::unique_ptr<WriteQueue> writer_;
};

// Runs `statements` (CREATE ... IF NOT EXISTS and the like) in one transaction, one instance at a
// time.
void createPgTables(PgConnection& connection, const std::vector<const char*>& statements);

}  // namespace hatchery::services
