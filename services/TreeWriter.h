#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Store.h"
#include "TreeStorage.h"

namespace hatchery::services {

struct WriteJob {
  NodePath path;
  std::string text;  // stored form; "null" removes
  WriteCondition condition;
  std::function<void(const WriteOutcome&)> done;
  bool removes() const { return text == "null"; }
};

// Applies one write inside the writer's open transaction: checks its condition, changes the rows,
// and stamps the node and its ancestors with `version`. Its cost follows the size of what it
// writes: a row above the node is edited in place only while small, and split into one row per
// child otherwise (once; its children are rows from then on).
class TreeWriter {
 public:
  TreeWriter(TreeStorage& table, std::string databaseId)
      : table_(table), databaseId_(std::move(databaseId)) {}

  // Throws StoreError (nothing of the write is then undone: roll back the transaction).
  WriteOutcome apply(const WriteJob& job, std::int64_t version);
  const std::string& databaseId() const { return databaseId_; }

 private:
  void writeBelow(std::string holderKey, nlohmann::json doc, std::size_t size, const WriteJob& job);
  void stamp(const WriteJob& job, std::int64_t version);

  TreeStorage& table_;
  std::string databaseId_;
};

}  // namespace hatchery::services
