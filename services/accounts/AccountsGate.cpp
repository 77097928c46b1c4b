/*
 * Turns a bearer token and a path into an Admission: either a refusal with its status, or a
 * permission that may carry a filter for reads and work for after the commit. The token yields a
 * grant, the grant a caller, and the access rules judge that caller against the node's class and
 * owner. Developers branch off before the rules and get their own follow-up work. Account changes
 * are put in afterCommit and not made during admission, since the write itself has yet to happen.
 */
#include "AccountsGate.h"

#include <nlohmann/json.hpp>

#include "Tokens.h"

namespace hatchery::services {
namespace {

// Of the fields isHashField knows, this is the one whose hash can become an account's verifier.
constexpr std::string_view kPasswordField = "AplayerPassword";

Admission refused(int status, std::string message) {
  Admission admission;
  admission.refusal = status;
  admission.message = std::move(message);
  return admission;
}

// Whether `path` is `prefix` or lies below it.
bool within(const NodePath& path, std::initializer_list<std::string_view> prefix) {
  // A path shorter than the prefix ends here, which keeps the indexing below in range.
  if (path.keys.size() < prefix.size()) return false;
  size_t at = 0;
  for (std::string_view key : prefix)
    if (path.keys[at++] != key) return false;
  return true;
}

// Calls `found(key, hash)` for each player record's password field that a write at `path` of `value`
// sets, whatever the depth of the write.
template <typename Found>
void eachPasswordField(const NodePath& path, const nlohmann::json& value, Found&& found) {
  // The depth of the path tells what `value` is. At the root it holds Players as a member, at
  // Players it is the map of records, at Players/bob it is bob's record, and at
  // Players/bob/AplayerPassword it is the hash itself. Other paths report nothing, and neither do
  // records that are not objects or fields that are not strings.
  const auto& keys = path.keys;
  const auto fieldOf = [&](const std::string& key, const nlohmann::json& record) {
    if (!record.is_object()) return;
    if (auto field = record.find(kPasswordField); field != record.end() && field->is_string())
      found(key, field->get<std::string>());
  };
  const auto records = [&](const nlohmann::json& players) {
    if (!players.is_object()) return;
    for (const auto& [key, record] : players.items()) fieldOf(key, record);
  };
  if (keys.empty() && value.is_object()) {
    if (auto players = value.find(kPlayerCollection); players != value.end()) records(*players);
  } else if (keys.size() == 1 && keys[0] == kPlayerCollection) {
    records(value);
  } else if (keys.size() == 2 && keys[0] == kPlayerCollection) {
    fieldOf(keys[1], value);
  } else if (keys.size() == 3 && keys[0] == kPlayerCollection && keys[2] == kPasswordField &&
             value.is_string()) {
    found(keys[1], value.get<std::string>());
  }
}

}  // namespace

// routes_ is handed sessions_ and hashing_, so both must be declared, and thus built, before it.
AccountsGate::AccountsGate(AccountStore& store, TokenLifetimes lifetimes, HashCost cost)
    : store_(store), sessions_(store, lifetimes), hashing_(cost), routes_(store, sessions_, hashing_) {}

std::optional<PlainResponse> AccountsGate::handle(const PlainRequest& request) {
  return routes_.handle(request);
}

// Answers 401 when there is no usable token, and 403 when the session is live but the rules forbid
// the access.
Admission AccountsGate::admit(Access access, const NodePath& path, std::string_view authorization) const {
  const std::string_view token = bearerToken(authorization);
  if (token.empty()) return refused(401, "sign-in required");
  const std::optional<TokenGrant> grant = sessions_.check(token);
  if (!grant) return refused(401, "session expired or unknown");
  const Caller caller{grant->accountKey, grant->role == Role::Developer};
  if (caller.developer) return admitDeveloper(access, path, caller);

  const NodeClass node = classify(path);
  std::optional<std::string> claimant;
  // The path holds only the e-mail key, so the owner comes from the claims. `owner` below views
  // this string, which therefore has to live as long.
  if (node.kind == NodeKind::EmailNode) claimant = store_.claimant(kEmailCollection, node.key);
  const std::optional<std::string_view> owner =
      node.kind == NodeKind::EmailNode
          ? (claimant ? std::optional<std::string_view>(*claimant) : std::nullopt)
      : node.key.empty() ? std::nullopt
                         : std::optional<std::string_view>(node.key);
  if (!allows(access, node.kind, caller, owner)) return refused(403, "not allowed");

  Admission admission;
  // Owners see their own hash fields; any other reader gets a filter. A session of bob reading
  // Players/amy has fields such as AplayerPassword hidden, but not when reading Players/bob.
  const bool ownsNode = !caller.accountKey.empty() && owner == caller.accountKey;
  if (access == Access::Read && !ownsNode)
    admission.hides = [](const NodePath& keyPath) {
      // Testing the last key alone catches the field at any depth.
      return !keyPath.keys.empty() && isHashField(keyPath.keys.back());
    };
  if (node.kind == NodeKind::EmailNode) {
    // Copied because node.key views `path`, while the callbacks below are kept past this call.
    const std::string key(node.key);
    // The first write to an unclaimed record makes its account the creator. The rules have already
    // turned away anonymous sessions, so the account key is not empty here.
    if (access == Access::Write && !claimant)
      admission.afterCommit = [this, key, account = caller.accountKey](const NodePath&, std::string_view) {
        store_.claim(kEmailCollection, key, account);
      };
    // Only deleting the whole record frees its key; deleting a field below it keeps the claim.
    if (access == Access::Delete && path.keys.size() == 2)
      admission.afterCommit = [this, key](const NodePath&, std::string_view) {
        store_.releaseClaims(kEmailCollection, key);
      };
  }
  return admission;
}

// A Developer may do anything. What the tools change reaches the accounts too: a new password hash in a
// registered player's record becomes that account's verifier, deleting another player's record removes
// the account, and deleting e-mail records frees their keys.
Admission AccountsGate::admitDeveloper(Access access, const NodePath& path, const Caller& caller) const {
  // No read filter is set on this way, so Developers see hash fields.
  Admission admission;
  if (access == Access::Write && (path.keys.empty() || path.keys[0] == kPlayerCollection)) {
    admission.afterCommit = [this](const NodePath& written, std::string_view storedText) {
      adoptPasswordHashes(written, storedText);
    };
  } else if (access == Access::Delete) {
    // Exactly two keys: deleting a single field, or all of Players at once, removes no account. A
    // Developer's own record is left out, so deleting it does not cost them their account.
    if (path.keys.size() == 2 && path.keys[0] == kPlayerCollection && path.keys[1] != caller.accountKey) {
      admission.afterCommit = [this](const NodePath& removed, std::string_view) {
        store_.removeAccount(removed.keys[1]);
        // The sessions are told as well, after the store has dropped the account.
        sessions_.forgetAccount(removed.keys[1]);
      };
    } else if (path.keys.empty() || within(path, {kEmailCollection})) {
      admission.afterCommit = [this](const NodePath& removed, std::string_view) {
        // A delete below PlayersEmails/<key> leaves the record in place, so its claim stays.
        if (removed.keys.size() <= 2)
          store_.releaseClaims(removed.keys.empty() ? "" : kEmailCollection,
                               removed.keys.size() == 2 ? removed.keys[1] : "");
      };
    }
  }
  return admission;
}

void AccountsGate::adoptPasswordHashes(const NodePath& path, std::string_view storedText) const {
  // Parsing is set not to throw: unreadable text gives a discarded value and adopts nothing.
  const nlohmann::json value = nlohmann::json::parse(storedText, nullptr, false);
  if (value.is_discarded()) return;
  eachPasswordField(path, value, [this](const std::string& key, const std::string& hash) {
    if (!SecretHashing::affordable(hash)) return;
    const std::optional<Account> account = store_.account(key);
    // Unknown names and guests are passed over, and an unchanged hash causes no store write. A
    // write of all of Players runs this once per record that has a hash.
    if (account && account->kind == AccountKind::Registered && account->verifier != hash)
      store_.setVerifier(key, hash);
  });
}

}  // namespace hatchery::services
