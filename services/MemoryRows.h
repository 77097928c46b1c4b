#pragma once
#include <map>
#include <shared_mutex>
#include <string>

#include "NodePath.h"
#include "RowChange.h"

namespace hatchery::services {

// A copy of the committed rows in memory, so reads never touch the disk nor wait for a writer.
// This program is the database file's only user, so the copy stays exact.
class MemoryRows {
 public:
  using Rows = std::map<std::string, std::string, std::less<>>;
  explicit MemoryRows(Rows rows) : rows_(std::move(rows)) {}

  // The node's JSON text, "null" when it is missing.
  std::string read(const NodePath& path) const;
  void apply(RowChanges&& changes);

 private:
  mutable std::shared_mutex mutex_;
  Rows rows_;
};

}  // namespace hatchery::services
