#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hatchery {

// Passwords match without regard to letter case, as names do: the entered text is lower-cased before
// it is hashed or checked. The result of Hash is what VarCntrl.PlayerPassword and the records hold.
namespace AccountPassword {

// A fresh hash (fresh salt) of the entered password; nothing when the hashing cannot run.
std::optional<std::string> Hash(std::string_view entered);
// The entered password against a stored hash; an empty or malformed hash matches nothing.
bool Matches(std::string_view storedHash, std::string_view entered);

}  // namespace AccountPassword

}  // namespace hatchery
