/*
 * Decides access in two steps that keep no state: classify turns a path into a kind and, for some
 * kinds, a key, and allows weighs the kind, the caller and the owner. For an e-mail node the key
 * names the record, so the caller must look up the owner between the two steps. Paths that match
 * nothing fall to kinds only a Developer may use.
 */
#include "AccessRules.h"

#include <array>

namespace hatchery::services {
namespace {

// The empty-key test keeps an anonymous session from owning anything; a missing owner equals no
// key.
bool ownsOrDevelops(const Caller& caller, std::optional<std::string_view> owner) {
  return caller.developer || (!caller.accountKey.empty() && owner == caller.accountKey);
}

}  // namespace

// The returned key is a view into `path` and must not outlive it. Collection names are compared
// exactly, including letter case.
NodeClass classify(const NodePath& path) {
  const auto& keys = path.keys;
  if (keys.size() < 2) {
    if (keys.empty()) return {NodeKind::Whole, {}};
    const std::string& name = keys[0];
    if (name == "NextID" || name == "LeaderBoardCPR") return {NodeKind::SharedNode, {}};
    if (name == "DefaultPlayerData" || name == "DefaultEggsData") return {NodeKind::Template, {}};
    return {NodeKind::Whole, {}};
  }
  const std::string& collection = keys[0];
  if (collection == kPlayerCollection) return {NodeKind::PlayerNode, keys[1]};
  if (collection == "EggsData") return {NodeKind::PrivateNode, keys[1]};
  if (collection == kEmailCollection) return {NodeKind::EmailNode, keys[1]};
  // The owner's key sits one level deeper here: AFKplayers/<month> is a whole list, while
  // AFKplayers/<month>/<key> and anything below belongs to <key>.
  if (collection == "AFKplayers")
    return keys.size() == 2 ? NodeClass{NodeKind::Whole, {}} : NodeClass{NodeKind::PrivateNode, keys[2]};
  if (collection == "Reviews" || collection == "PurchaseHistory") return {NodeKind::DropBox, {}};
  if (collection == "NextID" || collection == "LeaderBoardCPR") return {NodeKind::SharedNode, {}};
  if (collection == "DefaultPlayerData" || collection == "DefaultEggsData") return {NodeKind::Template, {}};
  return {NodeKind::Unknown, {}};
}

bool allows(Access access, NodeKind kind, const Caller& caller, std::optional<std::string_view> owner) {
  if (caller.developer) return true;
  const bool reads = access == Access::Read;
  switch (kind) {
    case NodeKind::PlayerNode:
      return reads || ownsOrDevelops(caller, owner);
    case NodeKind::PrivateNode:
      return ownsOrDevelops(caller, owner);
    case NodeKind::EmailNode:
      // An unclaimed e-mail record may be created by any account; an anonymous session owns nothing.
      if (reads) return true;
      if (caller.accountKey.empty()) return false;
      // With a creator on record, only that account may write or delete; without one, a write is
      // allowed but a delete is not.
      return owner ? *owner == caller.accountKey : access == Access::Write;
    case NodeKind::SharedNode:
      return access != Access::Delete;
    case NodeKind::DropBox:
      return access == Access::Write;
    case NodeKind::Template:
      return reads;
    case NodeKind::Whole:
    case NodeKind::Unknown:
      return false;
  }
  // Each enumerator returns above; this refuses a value outside them.
  return false;
}

bool isHashField(std::string_view key) {
  static constexpr std::array<std::string_view, 3> kFields = {"AplayerPassword", "DAplayerPassword",
                                                              "PlayerPassword"};
  for (std::string_view field : kFields)
    if (key == field) return true;
  return false;
}

}  // namespace hatchery::services
