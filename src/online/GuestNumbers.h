#pragma once
#include <cstdint>
#include <string>

#include "online/CloudDatabase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Pending.h"
#include "platform/web/Session.h"

namespace hatchery {

// Hands out each guest number once. The counter at NextID.json holds the last number handed out:
// it is read with its version and the next number is written back only if nobody wrote in between
// (else it is read again); the guest's account is then created exclusively, so a number that is
// taken anyway (counters of 5 and below are never written back) moves on to the next one. At most
// kAttempts reads of the counter.
namespace GuestNumbers {

inline constexpr int kAttempts = 5;
// Numbers up to this one are handed out without writing the counter back.
inline constexpr std::int64_t kUnwrittenUpTo = 5;

struct NewGuest {
  enum class Outcome { Created, NoCounter, Failed };
  Outcome outcome = Outcome::Failed;
  std::int64_t counter = 0;  // the counter as last read
  std::int64_t number = 0;   // the guest's number; its name is "guest" and the number
  std::string name;
};

// Creates the guest and signs `session` in as it.
Pending<NewGuest> Create(Component& owner, Session& session, RestClient& rest = CloudDatabase());

}  // namespace GuestNumbers

}  // namespace hatchery
