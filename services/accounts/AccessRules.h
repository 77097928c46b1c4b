#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Gate.h"
#include "NodePath.h"

namespace hatchery::services {

// Who is asking, as the rules see it.
struct Caller {
  std::string accountKey;  // empty for an anonymous session
  bool developer = false;
};

// What a database path names, for the rules.
enum class NodeKind {
  Whole,        // the root, a collection or a month list: Developers only
  PlayerNode,   // at or below Players/<key>: every session reads, the owner writes
  PrivateNode,  // at or below EggsData/<key> or AFKplayers/<month>/<key>: the owner reads and writes
  EmailNode,    // at or below PlayersEmails/<key>: every session reads, its creator writes
  SharedNode,   // the guest counter and the leaderboard: every session reads and writes
  DropBox,      // below Reviews/ or PurchaseHistory/: every session writes, Developers read
  Template,     // the provisioned default records: every session reads, Developers write
  Unknown,      // anything else: Developers only
};

struct NodeClass {
  NodeKind kind = NodeKind::Unknown;
  std::string_view key;  // the owner's name key, or the e-mail key of an EmailNode
};

inline constexpr std::string_view kEmailCollection = "PlayersEmails";
inline constexpr std::string_view kPlayerCollection = "Players";

NodeClass classify(const NodePath& path);

// Whether `caller` may do `access` on the node; `owner` is the account the node belongs to, if any
// (the name key, or an e-mail record's creator).
bool allows(Access access, NodeKind kind, const Caller& caller, std::optional<std::string_view> owner);

// The record fields that hold password hashes, at any depth.
bool isHashField(std::string_view key);

}  // namespace hatchery::services
