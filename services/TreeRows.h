#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NodePath.h"

namespace hatchery::services {

// The tree is kept as rows of whole subtrees: each written node is one row whose key is its path
// with every key preceded by kKeySeparator, whose value is the subtree's JSON text. No row lies
// below another: a write below a row edits that row's JSON, a write above rows replaces them.
// Keys never hold control characters, so a node's row and the rows below it are exactly the keys
// in [key, key + kRangeEnd).
inline constexpr char kKeySeparator = '\x1f';
inline constexpr char kRangeEnd = '\x20';

using TreeRow = std::pair<std::string, std::string>;

std::string rowKey(const NodePath& path);
std::string rangeEnd(const std::string& key);

// Row keys of the proper ancestors of `path`, the root's "" first.
std::vector<std::string> ancestorRowKeys(const NodePath& path);

// The stored form of a written value: null members and empty objects dropped (an empty result is
// null, no node). Throws BadRequest when an object key could not name a node.
nlohmann::json storedForm(const nlohmann::json& value);

// The value at keys[from...] inside `doc`, or null.
nlohmann::json valueAt(const nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from);

// Sets keys[from...] inside `doc` to a stored-form `value` (null removes it), turning any value in
// the way into an object and dropping objects left empty.
void setValueAt(nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from,
                nlohmann::json value);

// Rebuilds the value at `base` from the rows at and below it, in key order; null when none.
nlohmann::json assembleTree(const std::string& base, const std::vector<TreeRow>& rows);

// Number of keys in a row key.
std::size_t rowDepth(const std::string& key);

// The JSON text of the node at `path`, "null" when missing, from a row lookup
// `findRow(key) -> const std::string*` (null when absent) and `rowsFrom(key) -> vector<TreeRow>`
// (the rows in [key, rangeEnd(key)) in key order).
template <typename FindRow, typename RowsFrom>
std::string readNode(const NodePath& path, FindRow&& findRow, RowsFrom&& rowsFrom) {
  for (const auto& ancestor : ancestorRowKeys(path)) {
    if (const std::string* text = findRow(ancestor))
      return valueAt(nlohmann::json::parse(*text), path.keys, rowDepth(ancestor)).dump();
  }
  const std::string key = rowKey(path);
  std::vector<TreeRow> rows = rowsFrom(key);
  if (rows.size() == 1 && rows.front().first == key) return std::move(rows.front().second);
  return assembleTree(key, rows).dump();
}

}  // namespace hatchery::services
