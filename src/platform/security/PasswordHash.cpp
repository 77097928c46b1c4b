#include "platform/security/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace hatchery::PasswordHash {

namespace {

// The library's interactive limits: about a tenth of a second and 64 MiB on a desktop.
constexpr unsigned long long kOperations = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void Initialise() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the password-hashing library did not initialise");
}

}  // namespace

std::optional<std::string> Make(std::string_view password) {
  Initialise();
  char text[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(text, password.data(), password.size(), kOperations, kMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  return std::string(text);
}

bool Matches(std::string_view stored, std::string_view password) {
  Initialise();
  // The library reads a terminated text of bounded length; anything longer is no hash of ours.
  if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string terminated(stored);
  if (terminated.find('\0') != std::string::npos) return false;
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

void Wipe(std::string& text) {
  sodium_memzero(text.data(), text.size());
  text.clear();
}

}  // namespace hatchery::PasswordHash
