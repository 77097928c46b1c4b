#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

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

// Hands out and checks the tokens of sessions; the store sees only their hashes.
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

 private:
  Millis now() const;
  void forgetExpired(Millis now);

  AccountStore& store_;
  TokenLifetimes lifetimes_;
  std::atomic<Millis> lastSweep_ = 0;
};

}  // namespace hatchery::services
