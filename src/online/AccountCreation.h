#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Pending.h"

namespace hatchery {

// Creates a registered account exclusively: the account (its name), then the e-mail record and the
// player record, each only where none exists, then the egg record. A name or e-mail part taken since
// the checks creates nothing (what was made of this attempt is removed again, the account excepted:
// it stays without records, and a later attempt with its name and password finishes it). A guest who
// registers has its own two records deleted (under its own session) and its leaderboard rows
// released once the new records are stored; then the device's session becomes the new account.
namespace AccountCreation {

struct Form {
  std::string name;      // as typed
  std::string password;  // as typed; sent only in the sign-in request's body, kept by nobody
  std::string email;     // the part before "@", as typed: its e-mail key
  std::string guest;     // the guest being converted, else empty
  // The new account's records, as stored.
  std::string playerJson;
  std::string eggsJson;
  std::string emailJson;
};

enum class Result { Created, NameTaken, EmailTaken, NameRefused, Failed };

Pending<Result> Create(Component& owner, Form form);

}  // namespace AccountCreation

}  // namespace hatchery
