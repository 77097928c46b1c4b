/*
 * Turns secrets into Argon2id verifiers through libsodium and checks secrets against them. Making
 * and checking both pass through inSlot, which waits on one shared semaphore, so the memory taken
 * by simultaneous hashes stays bounded. The cost tests, affordable and needsRemaking, read a
 * verifier's text without hashing and take no slot.
 */
#include "SecretHashing.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <thread>

namespace hatchery::services {
namespace {

constexpr unsigned long long kMostOperations = 10;
constexpr unsigned long long kMostMemoryKib = 256 * 1024;

// The core count may be reported as 0 when unknown, which would leave no slot and block the first
// hash for ever. So 0 becomes 1, 8 stays 8, and 300 becomes 256, the semaphore's maximum.
std::ptrdiff_t parallelHashes() {
  return std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency(), 1, 256);
}

// Runs `work` once a hashing slot is free.
template <typename Work>
auto inSlot(std::counting_semaphore<256>& slots, Work&& work) {
  slots.acquire();
  // Gives the slot back whether work returns or throws.
  struct Release {
    std::counting_semaphore<256>& slots;
    ~Release() { slots.release(); }
  } release{slots};
  return work();
}

// The number after `name=` in the parameter list of an Argon2id string, or 0.
unsigned long long parameter(std::string_view verifier, std::string_view name) {
  const size_t at = verifier.find(name);
  if (at == std::string_view::npos) return 0;
  unsigned long long value = 0;
  const char* first = verifier.data() + at + name.size();
  // The value stays 0 when no digit follows or the number overflows, and affordable refuses 0.
  std::from_chars(first, verifier.data() + verifier.size(), value);
  return value;
}

}  // namespace

SecretHashing::SecretHashing(HashCost cost) : cost_(cost), running_(parallelHashes()) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // Comes after sodium_init and needs running_ ready, because make takes a slot. The decoy has the
  // cost of new verifiers, so checkNothing takes as long as checking one of them.
  decoy_ = make("decoy");
}

std::string SecretHashing::make(std::string_view secret) {
  return inSlot(running_, [&] {
    char verifier[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(verifier, secret.data(), secret.size(), cost_.operations, cost_.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
      throw std::runtime_error("out of memory while hashing");
    return std::string(verifier);
  });
}

bool SecretHashing::check(std::string_view verifier, std::string_view secret) {
  // libsodium reads up to a terminating zero, which a string_view does not promise.
  const std::string terminated(verifier);
  return inSlot(running_, [&] {
    return crypto_pwhash_str_verify(terminated.c_str(), secret.data(), secret.size()) == 0;
  });
}

bool SecretHashing::needsRemaking(std::string_view verifier) const {
  const std::string terminated(verifier);
  // A string that libsodium cannot read gives -1, which counts as needing a new one too.
  return crypto_pwhash_str_needs_rehash(terminated.c_str(), cost_.operations, cost_.memoryBytes) != 0;
}

void SecretHashing::checkNothing(std::string_view secret) { check(decoy_, secret); }

// With m=65536,t=2,p=1 the memory is within 262144 KiB and the operations within 10, so the string
// passes; t=11 or p=2 fails.
bool SecretHashing::affordable(std::string_view verifier) {
  constexpr std::string_view prefix = "$argon2id$v=19$m=";
  if (!verifier.starts_with(prefix) || verifier.size() >= crypto_pwhash_STRBYTES) return false;
  const auto memoryKib = parameter(verifier, "$m=");
  const auto operations = parameter(verifier, ",t=");
  return memoryKib > 0 && memoryKib <= kMostMemoryKib && operations > 0 && operations <= kMostOperations &&
         parameter(verifier, ",p=") == 1;
}

std::string lowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace hatchery::services
