#include "TreeRows.h"

#include <algorithm>

#include "NodeKey.h"

namespace hatchery::services {

std::string rowKey(const NodePath& path) {
  std::string key;
  for (const auto& k : path.keys) {
    key += kKeySeparator;
    key += k;
  }
  return key;
}

std::string rangeEnd(const std::string& key) { return key + kRangeEnd; }

std::size_t rowDepth(const std::string& key) {
  return static_cast<std::size_t>(std::count(key.begin(), key.end(), kKeySeparator));
}

std::vector<std::string> ancestorRowKeys(const NodePath& path) {
  std::vector<std::string> keys;
  std::string key;
  for (std::size_t i = 0; i < path.keys.size(); ++i) {
    keys.push_back(key);
    key += kKeySeparator;
    key += path.keys[i];
  }
  return keys;
}

nlohmann::json storedForm(const nlohmann::json& value) {
  if (!value.is_object()) return value;
  nlohmann::json kept = nlohmann::json::object();
  for (const auto& [key, child] : value.items()) {
    checkNodeKey(key);
    nlohmann::json stored = storedForm(child);
    if (!stored.is_null()) kept[key] = std::move(stored);
  }
  return kept.empty() ? nlohmann::json() : kept;
}

nlohmann::json valueAt(const nlohmann::json& doc, const std::vector<std::string>& keys, std::size_t from) {
  const nlohmann::json* node = &doc;
  for (std::size_t i = from; i < keys.size(); ++i) {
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
  if (!doc.is_object()) {
    if (value.is_null()) return;  // nothing there to remove
    doc = nlohmann::json::object();
  }
  setValueAt(doc[keys[from]], keys, from + 1, std::move(value));
  if (doc[keys[from]].is_null()) doc.erase(keys[from]);
  if (doc.empty()) doc = nullptr;
}

nlohmann::json assembleTree(const std::string& base, const std::vector<TreeRow>& rows) {
  nlohmann::json root;  // null
  for (const auto& [key, text] : rows) {
    nlohmann::json* node = &root;
    std::string_view rest = std::string_view(key).substr(base.size());
    while (!rest.empty()) {
      rest.remove_prefix(1);  // the separator
      const std::size_t next = rest.find(kKeySeparator);
      node = &(*node)[std::string(rest.substr(0, next))];
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
    }
    *node = nlohmann::json::parse(text);
  }
  return root;
}

}  // namespace hatchery::services
