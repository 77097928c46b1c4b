/*
 * Answers subtree reads from a sorted map under a shared lock and applies row changes under an
 * exclusive one.
 */
#include "MemoryRows.h"

#include <mutex>

#include "TreeRows.h"

namespace hatchery::services {

std::string MemoryRows::read(const NodePath& path) const {
  // Held for the whole read, so row pointers stay valid and the subtree comes from one moment.
  std::shared_lock lock(mutex_);
  return readNode(
      path,
      [this](const std::string& key) -> const std::string* {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
      },
      [this](const std::string& key) {
        std::vector<TreeRow> rows;
        for (auto at = rows_.lower_bound(key), end = rows_.lower_bound(rangeEnd(key)); at != end; ++at)
          rows.emplace_back(at->first, at->second);
        return rows;
      });
}

void MemoryRows::apply(RowChanges&& changes) {
  // One lock covers the batch, so no reader sees part of it.
  std::unique_lock lock(mutex_);
  for (auto& change : changes) {
    switch (change.kind) {
      case RowChange::Kind::Put:
        rows_.insert_or_assign(std::move(change.key), std::move(change.text));
        break;
      case RowChange::Kind::Erase:
        rows_.erase(change.key);
        break;
      case RowChange::Kind::EraseRange:
        // For a range, text holds the end key, which is itself not erased.
        rows_.erase(rows_.lower_bound(change.key), rows_.lower_bound(change.text));
        break;
    }
  }
}

}  // namespace hatchery::services
