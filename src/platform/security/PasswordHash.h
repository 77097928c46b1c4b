#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hatchery {

// Password hashes as self-describing Argon2id strings ("$argon2id$v=19$m=...,t=...,p=...$salt$key"):
// the function, its parameters, a fresh random salt and the derived key, so a later check can
// recompute the key from the stored text alone. The clear password is never kept or logged.
namespace PasswordHash {

// A new hash with a fresh salt; nothing when the hashing cannot run (no memory for it).
std::optional<std::string> Make(std::string_view password);

// True only when `stored` is a hash of this library's form made from `password`; an empty or
// malformed text matches no password.
bool Matches(std::string_view stored, std::string_view password);

// Overwrites a text that held a clear password, in a way the compiler does not drop.
void Wipe(std::string& text);

}  // namespace PasswordHash

}  // namespace hatchery
