#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "TreeWriter.h"

namespace hatchery::services {

// One storage's write transactions around its TreeWriter, as the WriteQueue runs them on its
// thread: begin, apply writes with versions counted on from the last committed one, commit.
class WriteTransactions {
 public:
  virtual ~WriteTransactions() = default;

  // Opens a write transaction for `writes` (which it may look into ahead); returns the version of
  // the last committed write.
  virtual std::int64_t begin(const std::vector<const WriteJob*>& writes) = 0;
  // Records `version` as the last one and commits.
  virtual void commit(std::int64_t version) = 0;
  // Ends the open transaction, if any, without its changes. Never throws.
  virtual void rollback() = 0;
  virtual TreeWriter& writer() = 0;
  virtual const std::string& databaseId() const = 0;

  // Applies one write inside the open transaction.
  virtual WriteOutcome apply(const WriteJob& job, std::int64_t version) {
    return writer().apply(job, version);
  }

  // The writes of a batch refused before any of them is tried (nullopt: try it).
  virtual std::vector<std::optional<WriteOutcome>> refusals(const std::deque<WriteJob>& batch) {
    return std::vector<std::optional<WriteOutcome>>(batch.size());
  }
  // One write in a transaction of its own, after its batch failed; a storage may try again once it
  // has relieved what made it fail.
  virtual WriteOutcome commitAlone(const WriteJob& job) { return attempt(job); }
  // Runs between two batches, when no write can overtake it.
  virtual void betweenBatches() {}

  // One write in a transaction of its own, tried once.
  WriteOutcome attempt(const WriteJob& job);
};

}  // namespace hatchery::services
