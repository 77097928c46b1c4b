/*
 * Issues random tokens, stores their hashes with an expiry, and answers checks from a short-lived
 * memory before asking the store. The memory is keyed by token hash and guarded by a shared mutex:
 * lookups share it, changes hold it alone. Opening a session also triggers the sweep of expired
 * tokens, so no separate timer is needed.
 */
#include "Sessions.h"

#include <mutex>

#include "Tokens.h"

namespace hatchery::services {
namespace {

constexpr Millis kSweepEvery = 60 * 1000;
constexpr Millis kTrustFor = 1000;
constexpr size_t kMostRemembered = 200000;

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
  // The exchange succeeds for one of several threads arriving together, so one sweep runs per
  // interval. lastSweep_ starts at 0, so the first session opened sweeps at once.
  if (at - last < kSweepEvery || !lastSweep_.compare_exchange_strong(last, at)) return;
  store_.removeExpiredTokens(at);
}

IssuedTokens Sessions::open(std::string_view accountKey) {
  const Millis at = now();
  forgetExpired(at);
  IssuedTokens issued{newToken(), {}, lifetimes_.access};
  store_.addToken(tokenHash(issued.access), TokenKind::Access, accountKey, at + millis(lifetimes_.access));
  // An anonymous session gets no refresh token and ends when its access token expires.
  if (!accountKey.empty()) {
    issued.refresh = newToken();
    store_.addToken(tokenHash(issued.refresh), TokenKind::Refresh, accountKey,
                    at + millis(lifetimes_.refresh));
  }
  return issued;
}

std::optional<TokenGrant> Sessions::check(std::string_view accessToken) {
  const Millis at = now();
  const std::string hash = tokenHash(accessToken);
  if (std::optional<TokenGrant> grant = remembered(hash, at)) return grant;
  std::optional<TokenGrant> grant = store_.token(hash, TokenKind::Access, at);
  if (grant) remember(hash, *grant, at);
  return grant;
}

std::optional<TokenGrant> Sessions::remembered(const std::string& hash, Millis at) const {
  std::shared_lock lock(checkedMutex_);
  const auto found = checked_.find(hash);
  // An entry checked at 5000 is trusted at 5999 but not at 6000. Expiry is tested separately, as a
  // token may run out within that second.
  if (found == checked_.end() || at - found->second.checkedAt >= kTrustFor ||
      found->second.grant.expires <= at)
    return std::nullopt;
  return found->second.grant;
}

void Sessions::remember(const std::string& hash, const TokenGrant& grant, Millis at) {
  std::unique_lock lock(checkedMutex_);
  // Dropping everything bounds the memory and costs no session: the next check of each token asks
  // the store again.
  if (checked_.size() >= kMostRemembered) checked_.clear();
  checked_[hash] = Checked{grant, at};
}

void Sessions::forgetAccount(std::string_view accountKey) {
  std::unique_lock lock(checkedMutex_);
  std::erase_if(checked_, [&](const auto& entry) { return entry.second.grant.accountKey == accountKey; });
}

std::optional<std::pair<TokenGrant, IssuedTokens>> Sessions::refresh(std::string_view refreshToken) {
  const Millis at = now();
  const std::string hash = tokenHash(refreshToken);
  std::optional<TokenGrant> grant = store_.token(hash, TokenKind::Refresh, at);
  if (!grant) return std::nullopt;
  // The refresh token itself is kept and handed back unchanged; just its expiry moves.
  store_.extendToken(hash, at + millis(lifetimes_.refresh));
  IssuedTokens issued{newToken(), std::string(refreshToken), lifetimes_.access};
  store_.addToken(tokenHash(issued.access), TokenKind::Access, grant->accountKey,
                  at + millis(lifetimes_.access));
  return std::pair{*grant, issued};
}

void Sessions::close(std::string_view token) {
  const std::string hash = tokenHash(token);
  // The store comes first: were memory cleared before it, a check in between could load the token
  // again. For a refresh token the erase finds nothing, since memory holds access tokens.
  store_.removeToken(hash);
  std::unique_lock lock(checkedMutex_);
  checked_.erase(hash);
}

}  // namespace hatchery::services
