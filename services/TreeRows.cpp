/*
 * Turns node paths into row keys and back, and reads and edits the JSON inside a row. The depth of
 * a row's key is where valueAt and setValueAt start in the path, as the keys before it lead to the
 * row itself. Edits recurse through setValueAt and setInArray, and a level left empty becomes
 * null, so a removal also clears emptied parents on the way back.
 */
#include "TreeRows.h"

#include <algorithm>

#include "NodeKey.h"

namespace hatchery::services {
namespace {

void setInArray(nlohmann::json& doc, std::size_t index, const std::vector<std::string>& keys,
                std::size_t from, nlohmann::json value) {
  const bool appending = index == doc.size();
  nlohmann::json element = appending ? nlohmann::json() : std::move(doc[index]);
  setValueAt(element, keys, from + 1, std::move(value));
  if (!element.is_null()) {
    if (appending)
      doc.push_back(std::move(element));
    else
      doc[index] = std::move(element);
  } else if (!appending) {
    doc[index] = nullptr;
    // Removing the last element also drops the nulls before it: taking position 2 out of
    // [1,null,3] leaves [1].
    if (index + 1 == doc.size())
      while (!doc.empty() && doc.back().is_null()) doc.erase(doc.size() - 1);
  }
  if (doc.empty()) doc = nullptr;
}

// A null element stands for no node and gets no key: [5,null,7] becomes {"0":5,"2":7}.
nlohmann::json objectOf(nlohmann::json& array) {
  nlohmann::json object = nlohmann::json::object();
  for (std::size_t i = 0; i < array.size(); ++i)
    if (!array[i].is_null()) object[std::to_string(i)] = std::move(array[i]);
  return object;
}

}  // namespace

std::string rowKey(const NodePath& path) {
  std::string key;
  for (const auto& k : path.keys) {
    key += kKeySeparator;
    key += k;
  }
  return key;
}

// For the key \x1fa the end is \x1fa plus a space: the child \x1fa\x1fb sorts below it, the
// sibling \x1fab above it.
std::string rangeEnd(const std::string& key) { return key + kRangeEnd; }

std::size_t rowDepth(std::string_view key) {
  return static_cast<std::size_t>(std::count(key.begin(), key.end(), kKeySeparator));
}

std::vector<std::string> ancestorRowKeys(const NodePath& path) {
  std::vector<std::string> keys;
  std::string key;
  for (std::size_t i = 0; i < path.keys.size(); ++i) {
    // Pushed before the next key is added, so the node's own key is left out: a/b gives "" and
    // \x1fa, the root gives nothing.
    keys.push_back(key);
    key += kKeySeparator;
    key += path.keys[i];
  }
  return keys;
}

// The views point into the text of `key` and last only as long as it does.
std::vector<std::string_view> keysBelow(std::string_view key, std::string_view base) {
  std::vector<std::string_view> keys;
  std::string_view rest = key.substr(base.size());
  while (!rest.empty()) {
    rest.remove_prefix(1);  // the separator
    const std::size_t next = rest.find(kKeySeparator);
    keys.push_back(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
  }
  return keys;
}

nlohmann::json storedForm(const nlohmann::json& value) {
  if (!value.is_object()) return value;
  nlohmann::json kept = nlohmann::json::object();
  for (const auto& [key, child] : value.items()) {
    checkNodeKey(key);
    // Children are reduced first, so {"a":{"b":null}} empties from the inside and comes out as
    // null.
    nlohmann::json stored = storedForm(child);
    if (!stored.is_null()) kept[key] = std::move(stored);
  }
  return kept.empty() ? nlohmann::json() : kept;
}

std::optional<std::size_t> arrayIndex(std::string_view key) {
  // Nine digits at most keep the index from overflowing; "0" names a position, "07" does not.
  if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  std::size_t index = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return index;
}

nlohmann::json valueAt(const nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from) {
  const nlohmann::json* node = &doc;
  for (std::size_t i = from; i < keys.size(); ++i) {
    if (node->is_array()) {
      const auto index = arrayIndex(keys[i]);
      if (!index || *index >= node->size()) return nullptr;
      node = &(*node)[*index];
      continue;
    }
    if (!node->is_object()) return nullptr;
    const auto found = node->find(keys[i]);
    if (found == node->end()) return nullptr;
    node = &*found;
  }
  return *node;
}

void setValueAt(nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from,
                nlohmann::json value) {
  if (from == keys.size()) {
    doc = std::move(value);
    return;
  }
  if (doc.is_array()) {
    if (const auto index = arrayIndex(keys[from]); index && *index <= doc.size())
      return setInArray(doc, *index, keys, from, std::move(value));
    if (value.is_null()) return;  // nothing there to remove
    doc = objectOf(doc);
  }
  if (!doc.is_object()) {
    if (value.is_null()) return;
    doc = nlohmann::json::object();
  }
  // operator[] creates a missing member as null; if the recursion leaves it null, the erase below
  // takes it out again, so removing a missing key adds nothing.
  setValueAt(doc[keys[from]], keys, from + 1, std::move(value));
  if (doc[keys[from]].is_null()) doc.erase(keys[from]);
  if (doc.empty()) doc = nullptr;
}

}  // namespace hatchery::services
