#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "NodePath.h"
#include "TreeTable.h"

namespace hatchery::services {

// The row of a proper ancestor that holds a node inside its JSON; by the rows' layout there is at
// most one.
struct Holder {
  std::string key;
  std::string text;
};
std::optional<Holder> findHolder(TreeTable& table, const NodePath& path);

// The node's tag from its stamps: the last write at or below it, or the last that replaced an
// ancestor whole, whichever came later. Call only for a node that exists.
std::string tagOf(TreeTable& table, const NodePath& path, const std::string& databaseId);
std::string tagText(const std::string& databaseId, std::int64_t version);

}  // namespace hatchery::services
