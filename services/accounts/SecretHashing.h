#pragma once
#include <cstddef>
#include <semaphore>
#include <string>
#include <string_view>

namespace hatchery::services {

// Argon2id cost of the verifiers the services make.
struct HashCost {
  unsigned long long operations = 2;
  std::size_t memoryBytes = 32u << 20;
};

// Makes and checks Argon2id verifiers (libsodium's self-describing string). Each hash takes tens of
// megabytes, so only as many run at once as the machine has cores; the others wait their turn.
class SecretHashing {
 public:
  explicit SecretHashing(HashCost cost = {});

  std::string make(std::string_view secret);
  bool check(std::string_view verifier, std::string_view secret);
  // Whether the verifier was made at another cost than the services' own (one adopted from a record).
  bool needsRemaking(std::string_view verifier) const;
  // Spends the time of one check without a verifier, so an unknown name answers no faster than a
  // wrong password.
  void checkNothing(std::string_view secret);

  // An Argon2id string whose cost a sign-in can afford: one written into a record is adopted as an
  // account's verifier only when it passes.
  static bool affordable(std::string_view verifier);

 private:
  HashCost cost_;
  std::counting_semaphore<256> running_;
  std::string decoy_;
};

// The lower-cased text: names and passwords match without regard to letter case (A to Z).
std::string lowerCased(std::string_view text);

}  // namespace hatchery::services
