/*
 * Finds the ancestor row that holds a node and builds a node's entity tag, its database id and
 * stamped version in quotes, asking TreeStorage with row keys derived from the path.
 */
#include "TreeLookup.h"

#include "TreeRows.h"

namespace hatchery::services {

std::optional<Holder> findHolder(TreeStorage& storage, const NodePath& path) {
  return storage.firstRow(ancestorRowKeys(path));
}

std::string tagText(const std::string& databaseId, std::int64_t version) {
  return "\"" + databaseId + "-" + std::to_string(version) + "\"";
}

std::string tagOf(TreeStorage& storage, const NodePath& path, const std::string& databaseId) {
  return tagText(databaseId, storage.tagVersion(rowKey(path), ancestorRowKeys(path)));
}

}  // namespace hatchery::services
