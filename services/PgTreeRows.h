#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "PgConnection.h"
#include "TreeStorage.h"
#include "TreeWriter.h"

namespace hatchery::services {

// The tree's rows and stamps in PostgreSQL, inside the writer's open transaction. Changes are only
// queued on the connection; a lookup waits for its answer, which brings the answers to the changes
// queued before it. So that a batch of writes costs a few statements and round trips rather than
// several per write, what its writes look up is asked for all of them at once before the first is
// applied (prefetch). Those answers serve a write only while no write before it in the batch has
// touched its node, the nodes above or below it, or the row that holds it; the rows and stamps
// such untouched writes set are gathered and written together, as are the ancestors' stamps that
// nearly every write sets again, before the next lookup that could see them and before the commit.
class PgTreeRows final : public TreeStorage {
 public:
  explicit PgTreeRows(PgConnection& connection) : connection_(connection) {}

  // Asks for what `writes` look up, then reads the answers: other statements may come between.
  void sendPrefetch(const std::vector<const WriteJob*>& writes);
  void takePrefetch(const std::vector<const WriteJob*>& writes);
  // Around each write of the transaction.
  void startWrite(const WriteJob& job);
  void endWrite();
  // Queues what was gathered; before the commit.
  void flush();
  // Forgets everything of the transaction: after its commit or rollback.
  void reset();

  std::optional<std::string> row(const std::string& key) override;
  std::optional<Holder> firstRow(std::vector<std::string> keys) override;
  bool anyRow(const std::string& start, const std::string& end) override;
  void put(const std::string& key, std::string_view text) override;
  void erase(const std::string& key) override;
  void eraseRange(const std::string& start, const std::string& end) override;
  std::int64_t tagVersion(const std::string& key, const std::vector<std::string>& ancestorKeys) override;
  void stampWritten(const std::string& key, std::int64_t version) override;
  void stampAncestor(const std::string& key, std::int64_t version) override;
  void eraseStamps(const std::string& start, const std::string& end) override;

 private:
  // What one write looks up, as the transaction stood before the batch's first write.
  struct Answers {
    std::optional<Holder> holder;
    bool atOrBelow = false;    // a row at or below the node
    bool rowsBelow = false;    // a row below it
    bool stampsBelow = false;  // a stamp below it
  };
  bool untouched(const std::string& key, const Answers& answers) const;
  void flushGathered();

  PgConnection& connection_;
  std::unordered_map<const WriteJob*, Answers> prefetched_;
  const Answers* answers_ = nullptr;  // the current write's, while they hold
  std::string key_;                   // the current write's row key
  std::optional<std::string> holderKey_;
  std::set<std::string> writtenKeys_;  // of the writes applied so far
  std::set<std::string> writtenHolders_;
  // Gathered from untouched writes: their keys are all different.
  std::vector<std::string> rowKeys_;
  std::vector<std::string> rowTexts_;
  std::vector<std::string> stampKeys_;
  std::vector<std::int64_t> stampVersions_;
  std::map<std::string, std::int64_t> ancestorStamps_;  // tree stamps still to write
};

// The same lookups for a read of its own, sent at once and answered in one round trip.
void sendHolderLookup(PgConnection& connection, const std::vector<std::string>& ancestorKeys);
void sendTagLookup(PgConnection& connection, const std::string& key, std::vector<std::string> ancestorKeys);
void sendRangeWalk(PgConnection& connection, const std::string& start, const std::string& end);
std::optional<Holder> holderOf(const PgResult& result);

}  // namespace hatchery::services
