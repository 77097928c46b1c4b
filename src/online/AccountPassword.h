#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Pending.h"

namespace hatchery {

// Passwords match without regard to letter case, as names do: the entered text is lower-cased before
// it is hashed or checked. The result of Hash is what VarCntrl.PlayerPassword and the records hold.
namespace AccountPassword {

// A fresh hash (fresh salt) of the entered password; nothing when the hashing cannot run.
std::optional<std::string> Hash(std::string_view entered);
// The entered password against a stored hash; an empty or malformed hash matches nothing.
bool Matches(std::string_view storedHash, std::string_view entered);

// The same on the worker thread, as each takes about a tenth of a second that the frames must not wait
// for; the result comes on a later frame. The copy of the entered password is wiped once used.
Pending<std::optional<std::string>> HashInBackground(std::string entered);
Pending<bool> MatchesInBackground(std::string storedHash, std::string entered);

}  // namespace AccountPassword

}  // namespace hatchery
