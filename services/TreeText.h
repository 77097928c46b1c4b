#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "NodePath.h"
#include "Store.h"
#include "TreeStorage.h"

namespace hatchery::services {

// Writes the JSON text of one node from the rows at and below it, given one at a time in key
// order, so a node of any size is written with the memory of one row. Every value the predicate
// hides, at any depth, is written as "".
class TreeText {
 public:
  TreeText(const NodePath& base, std::string_view baseKey, const HidePredicate& hides);

  // Appends what the row at `key` (the base's own row or one below it) adds to the text.
  void row(std::string_view key, std::string_view text, std::string& out);
  // Appends the rest of the text; "null" when no row came.
  void finish(std::string& out);

  // Appends `value`, found at `path`, with what the predicate hides inside it blanked.
  static void value(const nlohmann::json& value, const NodePath& path, const HidePredicate& hides,
                    std::string& out);

 private:
  void member(std::string_view key, std::string& out);
  bool hidden(const std::vector<std::string_view>& keys, std::size_t count);

  const NodePath& base_;
  std::string_view baseKey_;
  const HidePredicate& hides_;
  bool started_ = false;
  bool wholeRow_ = false;
  std::vector<std::string> open_;    // keys below the base of the objects still open
  std::vector<bool> hasMember_;      // per open level, whether a member was written
  std::vector<std::string> hiding_;  // keys of the subtree written as "", whose rows are skipped
  NodePath path_;
};

// The text of the node at `path` inside the row that holds it, with what the predicate hides
// blanked; nullopt when the row holds no such node.
std::optional<std::string> heldNodeText(const Holder& holder, const NodePath& path,
                                        const HidePredicate& hides);

// Appends `text` as a JSON string.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace hatchery::services
