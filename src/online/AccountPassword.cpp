/*
 * Lower-cases the entered text into a local copy, hashes or checks that copy, and wipes it before
 * returning; the background versions run these same functions on the worker thread.
 */
#include "online/AccountPassword.h"

#include "platform/engine/WorkerThread.h"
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

Pending<std::optional<std::string>> HashInBackground(std::string entered) {
  // The text is moved into the lambda because the parameter may be gone when the worker runs;
  // mutable lets Wipe overwrite the captured string.
  return OnWorkerThread<std::optional<std::string>>([entered = std::move(entered)]() mutable {
    std::optional<std::string> hash = Hash(entered);
    PasswordHash::Wipe(entered);
    return hash;
  });
}

Pending<bool> MatchesInBackground(std::string storedHash, std::string entered) {
  return OnWorkerThread<bool>([storedHash = std::move(storedHash), entered = std::move(entered)]() mutable {
    const bool matches = Matches(storedHash, entered);
    PasswordHash::Wipe(entered);
    return matches;
  });
}

}  // namespace hatchery::AccountPassword
