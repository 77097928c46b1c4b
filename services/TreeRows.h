#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "NodePath.h"

namespace hatchery::services {

// The tree is kept as rows of subtrees: each row's key is its node's path with every key preceded
// by kKeySeparator, its value the subtree's JSON text. No row lies below another: a small row is
// edited in place by a write below it, a big one is split into one row per child first, and a
// write above rows replaces them. Keys never hold control characters, so a node's row and the rows
// below it are exactly the keys in [key, key + kRangeEnd), in the order of a depth-first walk
// with siblings in byte order.
inline constexpr char kKeySeparator = '\x1f';
inline constexpr char kRangeEnd = '\x20';

std::string rowKey(const NodePath& path);
std::string rangeEnd(const std::string& key);

// Row keys of the proper ancestors of `path`, the root's "" first.
std::vector<std::string> ancestorRowKeys(const NodePath& path);

// Number of keys in a row key.
std::size_t rowDepth(std::string_view key);

// The keys of a row key below `base` (a prefix of it).
std::vector<std::string_view> keysBelow(std::string_view key, std::string_view base);

// The stored form of a written value: null members and empty objects dropped (an empty result is
// null, no node). Throws BadRequest when an object key could not name a node.
nlohmann::json storedForm(const nlohmann::json& value);

// The array position a key names: a plain decimal number without leading zeros.
std::optional<std::size_t> arrayIndex(std::string_view key);

// The value at keys[from...] inside `doc`, or null. An array's element is reached by its position.
nlohmann::json valueAt(const nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from);

// Sets keys[from...] inside `doc` to a stored-form `value` (null removes it), turning any value in
// the way into an object and dropping objects left empty. In an array, writing a position changes
// only that element (the one just past the end appends, removing the last shortens the array,
// removing another leaves null in its place); any other key turns the array into the object it
// stands for, with the keys 0 to n-1.
void setValueAt(nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from,
                nlohmann::json value);

}  // namespace hatchery::services
