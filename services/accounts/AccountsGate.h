#pragma once
#include <memory>

#include "AccessRules.h"
#include "AccountStore.h"
#include "Gate.h"
#include "SecretHashing.h"
#include "Sessions.h"
#include "SignInRoutes.h"

namespace hatchery::services {

// The gate of a services instance with accounts: every database request needs a live access token,
// and the access rules decide what its session may read, write and delete.
class AccountsGate final : public Gate {
 public:
  AccountsGate(AccountStore& store, TokenLifetimes lifetimes, HashCost cost = {});

  Admission admit(Access access, const NodePath& path, std::string_view authorization) const override;
  std::optional<PlainResponse> handle(const PlainRequest& request) override;

 private:
  Admission admitDeveloper(Access access, const NodePath& path, const Caller& caller) const;
  void adoptPasswordHashes(const NodePath& path, std::string_view storedText) const;

  AccountStore& store_;
  mutable Sessions sessions_;
  SecretHashing hashing_;
  SignInRoutes routes_;
};

}  // namespace hatchery::services
