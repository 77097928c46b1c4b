#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "AccountStore.h"

namespace hatchery::services {

class AccountsConnection;

// The account store in an SQLite file of its own (WAL, so lookups of many threads run side by
// side). The file is readable by its owner only: it holds verifiers and token hashes.
class SqliteAccountStore final : public AccountStore {
 public:
  explicit SqliteAccountStore(const std::filesystem::path& file);
  ~SqliteAccountStore() override;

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
  // A connection taken from the pool for one operation, given back when it goes.
  class Lease;
  Lease lease();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<AccountsConnection>> idle_;
};

}  // namespace hatchery::services
