#pragma once
#include <optional>
#include <string>

#include "NodePath.h"
#include "TreeStorage.h"

namespace hatchery::services {

std::optional<Holder> findHolder(TreeStorage& storage, const NodePath& path);

// The node's tag from its stamps: the last write at or below it, or the last that replaced an
// ancestor whole, whichever came later. Call only for a node that exists.
std::string tagOf(TreeStorage& storage, const NodePath& path, const std::string& databaseId);
std::string tagText(const std::string& databaseId, std::int64_t version);

}  // namespace hatchery::services
