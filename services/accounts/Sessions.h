#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "AccountStore.h"

namespace hatchery::services {

struct TokenLifetimes {
  std::chrono::seconds access{15 * 60};
  std::chrono::seconds refresh{30 * 24 * 3600};  // counted again from every refresh
};

// Tokens as handed to a device; `refresh` is empty for an anonymous session.
struct IssuedTokens {
  std::string access;
  std::string refresh;
  std::chrono::seconds accessLifetime{0};
};

// Hands out and checks the tokens of sessions; the store sees only their hashes. A checked access
// token is trusted from memory for up to a second before the store is asked again, so a role that
// an operator command changes, or a sign-out on another instance, counts within that second; what
// this instance ends itself counts at once.
class Sessions {
 public:
  Sessions(AccountStore& store, TokenLifetimes lifetimes) : store_(store), lifetimes_(lifetimes) {}

  // A session of the account, or an anonymous one for the empty key.
  IssuedTokens open(std::string_view accountKey);
  // The live session of an access token.
  std::optional<TokenGrant> check(std::string_view accessToken);
  // A new access token for a live refresh token, whose own lifetime starts again.
  std::optional<std::pair<TokenGrant, IssuedTokens>> refresh(std::string_view refreshToken);
  void close(std::string_view token);
  // Forgets what memory holds of the account's sessions (it was removed).
  void forgetAccount(std::string_view accountKey);

 private:
  struct Checked {
    TokenGrant grant;
    Millis checkedAt = 0;
  };
  Millis now() const;
  void forgetExpired(Millis now);
  std::optional<TokenGrant> remembered(const std::string& hash, Millis at) const;
  void remember(const std::string& hash, const TokenGrant& grant, Millis at);

  AccountStore& store_;
  TokenLifetimes lifetimes_;
  std::atomic<Millis> lastSweep_ = 0;
  mutable std::shared_mutex checkedMutex_;
  std::unordered_map<std::string, Checked> checked_;  // by token hash
};

}  // namespace hatchery::services
