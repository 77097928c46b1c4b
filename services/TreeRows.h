#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NodePath.h"

namespace hatchery::services {

// The tree is kept as one row per leaf: the row key is the leaf's path with every key preceded by
// kKeySeparator, the value is the leaf's JSON text. Arrays and scalars are leaves; objects are implied
// by their leaves, so an empty object is no node at all. Keys never hold control characters, hence
// a node and its descendants are exactly the rows in [key, key + kRangeEnd).
inline constexpr char kKeySeparator = '\x1f';
inline constexpr char kRangeEnd = '\x20';

using TreeRow = std::pair<std::string, std::string>;

std::string rowKey(const NodePath& path);

// Keys of every proper ancestor of `path`, root excluded (a leaf there must go before a write below).
std::vector<std::string> ancestorRowKeys(const NodePath& path);

// The leaf rows of `value` stored at `base`. Throws BadRequest when an object key cannot be a node key.
std::vector<TreeRow> flattenTree(const std::string& base, const nlohmann::json& value);

// Rebuilds the value at `base` from its rows in key order; null when there are none.
nlohmann::json assembleTree(const std::string& base, const std::vector<TreeRow>& rows);

}  // namespace hatchery::services
