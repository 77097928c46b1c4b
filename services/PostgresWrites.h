#pragma once
#include <memory>

#include "PgConnection.h"
#include "PgTreeRows.h"
#include "WriteTransactions.h"

namespace hatchery::services {

// The write transactions of the PostgreSQL store, on its own connection. Several instances write
// to one database: each transaction first takes the database's write lock and reads the last
// version there, so the writes of all instances are applied one transaction at a time, conditions
// are checked against what the others committed, and versions follow the order of commits.
class PostgresWrites final : public WriteTransactions {
 public:
  PostgresWrites(std::unique_ptr<PgConnection> connection, std::string databaseId);

  std::int64_t begin(const std::vector<const WriteJob*>& writes) override;
  void commit(std::int64_t version) override;
  void rollback() override;
  TreeWriter& writer() override { return writer_; }
  const std::string& databaseId() const override { return writer_.databaseId(); }
  WriteOutcome apply(const WriteJob& job, std::int64_t version) override;
  WriteOutcome commitAlone(const WriteJob& job) override;
  void betweenBatches() override { commitUncertain_ = false; }

 private:
  std::unique_ptr<PgConnection> connection_;
  PgTreeRows rows_;
  TreeWriter writer_;
  // The connection was lost during a commit, which may have gone through: its writes are not
  // tried again, lest a write that has won its condition be told that it lost.
  bool commitUncertain_ = false;
};

}  // namespace hatchery::services
