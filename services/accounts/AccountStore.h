#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hatchery::services {

enum class AccountKind { Guest = 0, Registered = 1 };
enum class Role { Player = 0, Developer = 1 };
enum class TokenKind { Access = 0, Refresh = 1 };

// Milliseconds since the Unix epoch.
using Millis = std::int64_t;

struct Account {
  std::string key;       // the lower-cased name
  std::string verifier;  // Argon2id string of the password or the guest's device secret
  AccountKind kind = AccountKind::Guest;
  Role role = Role::Player;
};

// What a live token stands for.
struct TokenGrant {
  std::string accountKey;  // empty for an anonymous session
  AccountKind kind = AccountKind::Guest;
  Role role = Role::Player;
  Millis expires = 0;
};

// Where accounts, token hashes and node claims are kept. Every operation is atomic on its own and
// safe to call from many threads; tokens are only ever handed over as their hashes.
class AccountStore {
 public:
  virtual ~AccountStore() = default;

  // False when the key is taken.
  virtual bool addAccount(const Account& account) = 0;
  virtual std::optional<Account> account(std::string_view key) = 0;
  virtual void setVerifier(std::string_view key, std::string_view verifier) = 0;
  // False when there is no such account.
  virtual bool setRole(std::string_view key, Role role) = 0;
  // Removes the account with its tokens and claims.
  virtual void removeAccount(std::string_view key) = 0;

  // `accountKey` is empty for an anonymous session.
  virtual void addToken(std::string_view hash, TokenKind kind, std::string_view accountKey,
                        Millis expires) = 0;
  // The token with its account's kind and role, when it exists and expires after `now`.
  virtual std::optional<TokenGrant> token(std::string_view hash, TokenKind kind, Millis now) = 0;
  virtual void extendToken(std::string_view hash, Millis expires) = 0;
  virtual void removeToken(std::string_view hash) = 0;
  virtual void removeExpiredTokens(Millis now) = 0;

  // The account that created a node of `collection` (an e-mail record), if any.
  virtual std::optional<std::string> claimant(std::string_view collection, std::string_view key) = 0;
  // Records `accountKey` as the creator unless the node is claimed already.
  virtual void claim(std::string_view collection, std::string_view key, std::string_view accountKey) = 0;
  // Forgets claims: an empty `key` means every claim of the collection, an empty `collection` every claim.
  virtual void releaseClaims(std::string_view collection, std::string_view key) = 0;
};

}  // namespace hatchery::services
