#pragma once
#include "AccountStore.h"
#include "PgPool.h"

namespace hatchery::services {

// The account store in the PostgreSQL database that holds the tree, so that every instance knows
// every account and session. Each operation is one round trip on a connection of the pool.
class PostgresAccountStore final : public AccountStore {
 public:
  // Creates the tables when they are missing; throws StoreError.
  explicit PostgresAccountStore(PgPool& pool);

  bool addAccount(const Account& account) override;
  std::optional<Account> account(std::string_view key) override;
  void setVerifier(std::string_view key, std::string_view verifier) override;
  bool setRole(std::string_view key, Role role) override;
  void removeAccount(std::string_view key) override;

  void addToken(std::string_view hash, TokenKind kind, std::string_view accountKey, Millis expires) override;
  std::optional<TokenGrant> token(std::string_view hash, TokenKind kind, Millis now) override;
  void extendToken(std::string_view hash, Millis expires) override;
  void removeToken(std::string_view hash) override;
  void removeExpiredTokens(Millis now) override;

  std::optional<std::string> claimant(std::string_view collection, std::string_view key) override;
  void claim(std::string_view collection, std::string_view key, std::string_view accountKey) override;
  void releaseClaims(std::string_view collection, std::string_view key) override;

 private:
  PgResult run(const PgStatement& statement, const PgParams& params);

  PgPool& pool_;
};

}  // namespace hatchery::services
