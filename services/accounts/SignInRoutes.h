#pragma once
#include <optional>

#include "AccountStore.h"
#include "Gate.h"
#include "SecretHashing.h"
#include "Sessions.h"

namespace hatchery::services {

// The sign-in operations under /auth/, each a POST with a JSON body and a JSON answer:
//   anonymous  {}                                 -> a session without an account
//   guest      {"name": "guest42", "secret": S}   -> creates the guest account (409 when taken)
//   register   {"name": N, "password": P}         -> creates the registered account (409 when taken)
//   sign-in    {"name": N, "password": P} or {"name": N, "secret": S}
//   refresh    {"refresh_token": R}               -> a new access token
//   sign-out   {"refresh_token": R}, with the access token in Authorization
class SignInRoutes {
 public:
  SignInRoutes(AccountStore& store, Sessions& sessions, SecretHashing& hashing)
      : store_(store), sessions_(sessions), hashing_(hashing) {}

  std::optional<PlainResponse> handle(const PlainRequest& request);

 private:
  PlainResponse create(AccountKind kind, std::string_view body);
  PlainResponse signIn(std::string_view body);
  PlainResponse refresh(std::string_view body);
  PlainResponse signOut(std::string_view authorization, std::string_view body);

  AccountStore& store_;
  Sessions& sessions_;
  SecretHashing& hashing_;
};

}  // namespace hatchery::services
