/*
 * Picks a guest number and creates its account in a bounded loop. Each attempt reads the counter,
 * claims the next number by a write tied to the ETag of that read, except for the lowest numbers,
 * and then creates the account. Losing the write or finding the name taken starts another attempt;
 * other failures end the loop.
 */
#include "online/GuestNumbers.h"

#include <algorithm>
#include <limits>

#include "online/AccountSession.h"
#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/GameData.h"
#include "online/WholeRecord.h"

namespace hatchery::GuestNumbers {

namespace {

using Deliver = Pending<NewGuest>::Deliver;

Routine Run(Session* session, RestClient* rest, Deliver deliver) {
  const std::string path(CloudPaths::kNextID);
  NewGuest guest;
  std::int64_t lowest = 0;  // above a number found taken
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Pending<RestAnswer> read = CloudCalls::Read(path, *rest);
    const RestAnswer& answer = co_await read;
    if (!answer.ok()) break;
    const std::optional<GameData> counter = ReadWholeRecord<GameData>(answer.body);
    if (!counter) {
      guest.outcome = NewGuest::Outcome::NoCounter;
      break;
    }
    guest.counter = counter->NextID;
    // Leaves headroom so that neither the number nor the one after it can overflow.
    if (guest.counter >= std::numeric_limits<std::int64_t>::max() - kAttempts) break;
    // With the counter at 3 and guest4 taken, the counter still reads 3, so lowest, now 5, moves
    // the next attempt to guest5.
    guest.number = std::max(guest.counter + 1, lowest);
    guest.name = "guest" + std::to_string(guest.number);
    if (guest.number > kUnwrittenUpTo) {
      Pending<RestAnswer> write = CloudCalls::Write(path, WriteRecord(GameData(guest.number)),
                                                    Precondition::Matching(answer.etag), *rest);
      const RestAnswer& written = co_await write;
      if (written.preconditionFailed()) continue;  // another device took a number meanwhile
      if (!written.ok()) break;
    }
    Pending<SignInResult> created = AccountSession::CreateGuest(guest.name, *session);
    const SignInResult result = co_await created;
    if (result == SignInResult::SignedIn) {
      guest.outcome = NewGuest::Outcome::Created;
      deliver(guest);
      co_return;
    }
    if (result != SignInResult::Taken) break;
    lowest = guest.number + 1;
  }
  // Reached by every exit but success; the outcome is Failed unless the counter could not be read
  // as a record.
  deliver(guest);
}

}  // namespace

Pending<NewGuest> Create(Component& owner, Session& session, RestClient& rest) {
  return Pending<NewGuest>(
      [&](const Deliver& deliver) { owner.StartCoroutine(Run(&session, &rest, deliver)); });
}

}  // namespace hatchery::GuestNumbers
