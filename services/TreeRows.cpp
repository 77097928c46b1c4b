#include "TreeRows.h"

#include "NodeKey.h"

namespace hatchery::services {
namespace {

void flattenInto(std::string& key, const nlohmann::json& value, std::vector<TreeRow>& rows) {
    if (value.is_null()) return;  // null below an object means "absent"
    if (!value.is_object()) {
        rows.emplace_back(key, value.dump());
        return;
    }
    for (const auto& [childKey, child] : value.items()) {
        checkNodeKey(childKey);
        const size_t length = key.size();
        key += kKeySeparator;
        key += childKey;
        flattenInto(key, child, rows);
        key.resize(length);
    }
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

std::vector<std::string> ancestorRowKeys(const NodePath& path) {
    std::vector<std::string> keys;
    std::string key;
    for (size_t i = 0; i + 1 < path.keys.size(); ++i) {
        key += kKeySeparator;
        key += path.keys[i];
        keys.push_back(key);
    }
    return keys;
}

std::vector<TreeRow> flattenTree(const std::string& base, const nlohmann::json& value) {
    std::vector<TreeRow> rows;
    std::string key = base;
    flattenInto(key, value, rows);
    return rows;
}

nlohmann::json assembleTree(const std::string& base, const std::vector<TreeRow>& rows) {
    nlohmann::json root;  // null
    for (const auto& [key, text] : rows) {
        nlohmann::json* node = &root;
        std::string_view rest = std::string_view(key).substr(base.size());
        while (!rest.empty()) {
            rest.remove_prefix(1);  // the separator
            const size_t next = rest.find(kKeySeparator);
            node = &(*node)[std::string(rest.substr(0, next))];
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        }
        *node = nlohmann::json::parse(text);
    }
    return root;
}

}  // namespace hatchery::services
