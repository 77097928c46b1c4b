#pragma once
#include "PgConnection.h"
#include "TreeStorage.h"

namespace hatchery::services {

// The tree's rows and stamps in PostgreSQL, inside the writer's open transaction. Changes are only
// queued on the connection; a lookup waits for its answer, which brings the answers to the changes
// queued before it, so a write costs a round trip per lookup and none per change.
class PgTreeRows final : public TreeStorage {
 public:
  explicit PgTreeRows(PgConnection& connection) : connection_(connection) {}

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
  PgResult ask(const PgStatement& statement, const PgParams& params);

  PgConnection& connection_;
};

// The same lookups for a read of its own, sent at once and answered in one round trip.
void sendHolderLookup(PgConnection& connection, const std::vector<std::string>& ancestorKeys);
void sendTagLookup(PgConnection& connection, const std::string& key, std::vector<std::string> ancestorKeys);
void sendRangeWalk(PgConnection& connection, const std::string& start, const std::string& end);
std::optional<Holder> holderOf(const PgResult& result);

}  // namespace hatchery::services
