/*
 * Builds a node's JSON text from sorted rows, or from the ancestor's row that holds it. Each row's
 * keys are compared with the objects still open: those left behind are closed, new ones opened,
 * and the row's text appended. Calls go to row() in key order, then once to finish(), which closes
 * the rest. Without a hide predicate, row text is copied unparsed.
 */
#include "TreeText.h"

#include <cstdio>

#include "TreeRows.h"

namespace hatchery::services {
namespace {

void blankHidden(nlohmann::json& value, NodePath& keyPath, const HidePredicate& hides) {
  if (!value.is_object()) return;
  for (auto& [key, member] : value.items()) {
    keyPath.keys.push_back(key);
    if (hides(keyPath))
      member = "";
    else
      blankHidden(member, keyPath, hides);
    keyPath.keys.pop_back();
  }
}

bool startsWith(const std::vector<std::string_view>& keys, const std::vector<std::string>& prefix) {
  if (keys.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (keys[i] != prefix[i]) return false;
  return true;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

// The base path, the key's text and the predicate are kept by reference or view and must outlive
// this object.
TreeText::TreeText(const NodePath& base, std::string_view baseKey, const HidePredicate& hides)
    : base_(base), baseKey_(baseKey), hides_(hides), path_(base) {}

void TreeText::value(const nlohmann::json& value, const NodePath& path, const HidePredicate& hides,
                     std::string& out) {
  if (!hides || !value.is_object()) {
    out += value.dump();
    return;
  }
  nlohmann::json shown = value;
  NodePath keyPath = path;
  blankHidden(shown, keyPath, hides);
  out += shown.dump();
}

// Leaves path_ at the base plus the first `count` keys, which row() relies on afterwards.
bool TreeText::hidden(const std::vector<std::string_view>& keys, std::size_t count) {
  if (!hides_) return false;
  path_.keys.resize(base_.keys.size());
  for (std::size_t i = 0; i < count; ++i) path_.keys.emplace_back(keys[i]);
  return hides_(path_);
}

void TreeText::member(std::string_view key, std::string& out) {
  if (hasMember_.back()) out += ',';
  hasMember_.back() = true;
  appendJsonString(out, key);
  out += ':';
}

void TreeText::row(std::string_view key, std::string_view text, std::string& out) {
  const std::vector<std::string_view> keys = keysBelow(key, baseKey_);
  if (keys.empty()) {  // the base's own row: the only one
    started_ = wholeRow_ = true;
    if (!hides_) {
      out += text;
      return;
    }
    return value(nlohmann::json::parse(text), base_, hides_, out);
  }
  // Rows below a hidden key follow one another in key order, so the first row outside it ends the
  // skipping.
  if (!hiding_.empty() && startsWith(keys, hiding_)) return;
  hiding_.clear();
  if (!started_) {
    started_ = true;
    out += '{';
    hasMember_.push_back(false);
  }
  // The row's last key names its own member, not an object to open, so it is left out of the
  // comparison. With a and b open, the row a/c/d keeps a, closes b and opens c.
  std::size_t common = 0;
  while (common < open_.size() && common + 1 < keys.size() && open_[common] == keys[common]) ++common;
  while (open_.size() > common) {
    out += '}';
    open_.pop_back();
    hasMember_.pop_back();
  }
  for (std::size_t level = open_.size(); level < keys.size(); ++level) {
    member(keys[level], out);
    if (hidden(keys, level + 1)) {
      out += "\"\"";
      hiding_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(level + 1));
      return;
    }
    if (level + 1 == keys.size()) break;
    out += '{';
    open_.emplace_back(keys[level]);
    hasMember_.push_back(false);
  }
  if (!hides_) {
    out += text;
    return;
  }
  // The last hidden() call in the loop left path_ at this row's full path.
  value(nlohmann::json::parse(text), path_, hides_, out);
}

std::optional<std::string> heldNodeText(const Holder& holder, const NodePath& path,
                                        const HidePredicate& hides) {
  // For the path a/b/c and a holder at a, the depth is 1, so the search inside the row starts at
  // b.
  const nlohmann::json value = valueAt(nlohmann::json::parse(holder.text), path.keys, rowDepth(holder.key));
  if (value.is_null()) return std::nullopt;
  if (hides && hides(path)) return "\"\"";
  std::string text;
  TreeText::value(value, path, hides, text);
  return text;
}

void TreeText::finish(std::string& out) {
  if (!started_) {
    out += "null";
    return;
  }
  if (wholeRow_) return;
  // One brace more than open_ has entries, for the base's own object: with a and b open, three are
  // written.
  out.append(open_.size() + 1, '}');
  open_.clear();
}

}  // namespace hatchery::services
