#include "Sessions.h"

#include "Tokens.h"

namespace hatchery::services {
namespace {

constexpr Millis kSweepEvery = 60 * 1000;

Millis millis(std::chrono::seconds span) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

}  // namespace

Millis Sessions::now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Sessions::forgetExpired(Millis at) {
  Millis last = lastSweep_.load();
  if (at - last < kSweepEvery || !lastSweep_.compare_exchange_strong(last, at)) return;
  store_.removeExpiredTokens(at);
}

IssuedTokens Sessions::open(std::string_view accountKey) {
  const Millis at = now();
  forgetExpired(at);
  IssuedTokens issued{newToken(), {}, lifetimes_.access};
  store_.addToken(tokenHash(issued.access), TokenKind::Access, accountKey, at + millis(lifetimes_.access));
  if (!accountKey.empty()) {
    issued.refresh = newToken();
    store_.addToken(tokenHash(issued.refresh), TokenKind::Refresh, accountKey,
                    at + millis(lifetimes_.refresh));
  }
  return issued;
}

std::optional<TokenGrant> Sessions::check(std::string_view accessToken) {
  return store_.token(tokenHash(accessToken), TokenKind::Access, now());
}

std::optional<std::pair<TokenGrant, IssuedTokens>> Sessions::refresh(std::string_view refreshToken) {
  const Millis at = now();
  const std::string hash = tokenHash(refreshToken);
  std::optional<TokenGrant> grant = store_.token(hash, TokenKind::Refresh, at);
  if (!grant) return std::nullopt;
  store_.extendToken(hash, at + millis(lifetimes_.refresh));
  IssuedTokens issued{newToken(), std::string(refreshToken), lifetimes_.access};
  store_.addToken(tokenHash(issued.access), TokenKind::Access, grant->accountKey,
                  at + millis(lifetimes_.access));
  return std::pair{*grant, issued};
}

void Sessions::close(std::string_view token) { store_.removeToken(tokenHash(token)); }

}  // namespace hatchery::services
