#include "TreeLookup.h"

#include <algorithm>

#include "TreeRows.h"

namespace hatchery::services {

std::optional<Holder> findHolder(TreeTable& table, const NodePath& path) {
  for (auto& ancestor : ancestorRowKeys(path))
    if (auto text = table.row(ancestor)) return Holder{std::move(ancestor), std::move(*text)};
  return std::nullopt;
}

std::string tagText(const std::string& databaseId, std::int64_t version) {
  return "\"" + databaseId + "-" + std::to_string(version) + "\"";
}

std::string tagOf(TreeTable& table, const NodePath& path, const std::string& databaseId) {
  std::int64_t version = table.treeStamp(rowKey(path));
  for (const auto& ancestor : ancestorRowKeys(path)) version = std::max(version, table.wholeStamp(ancestor));
  return tagText(databaseId, version);
}

}  // namespace hatchery::services
