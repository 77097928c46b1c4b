#include "online/AccountPassword.h"

#include "platform/security/PasswordHash.h"
#include "platform/text/LowerCase.h"

namespace hatchery::AccountPassword {

std::optional<std::string> Hash(std::string_view entered) {
  std::string lower = LowerCase(entered);
  std::optional<std::string> hash = PasswordHash::Make(lower);
  PasswordHash::Wipe(lower);
  return hash;
}

bool Matches(std::string_view storedHash, std::string_view entered) {
  std::string lower = LowerCase(entered);
  const bool matches = PasswordHash::Matches(storedHash, lower);
  PasswordHash::Wipe(lower);
  return matches;
}

}  // namespace hatchery::AccountPassword
