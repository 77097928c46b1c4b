/*
 * Takes a guest's name off the shared leaderboard by reading the board, clearing its rows in
 * memory and writing the whole board back under the ETag of that read. Only a write refused
 * because the board changed leads to another pass; other request failures answer false.
 */
#include "online/GuestRows.h"

#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/WholeRecord.h"
#include "online/sLeaderboardData.h"

namespace hatchery::GuestRows {

namespace {

using Deliver = Pending<bool>::Deliver;

// Returns whether a row changed.
bool ClearRowsOf(sLeaderboardData& board, const std::string& guest) {
  bool changed = false;
  // The index is unsigned, so it is tested before it is lowered: three rows would give 2, 1, 0 and
  // then stop.
  for (std::size_t k = sLeaderboardData::kRows; k-- > 0;) {
    if (board.dTopPlayersNames[k] != guest) continue;
    board.dTopPlayersNames[k] = sLeaderboardData::kNoPlayer;
    board.dTopPlayersLevels[k] = "0";
    board.dTopPlayersRebirths[k] = "0";
    changed = true;
  }
  return changed;
}

// The name is taken by value because the routine can outlive the call that started it.
Routine Run(std::string guest, RestClient* rest, Deliver deliver) {
  const std::string path(CloudPaths::kLeaderBoard);
  for (int pass = 0; pass < kPasses; ++pass) {
    Pending<RestAnswer> read = CloudCalls::Read(path, *rest);
    const RestAnswer& board = co_await read;
    if (!board.ok()) break;
    std::optional<sLeaderboardData> rows = ReadWholeRecord<sLeaderboardData>(board.body);
    // Nothing to clear, or a board that cannot be read whole, ends with true and no write.
    if (!rows || !ClearRowsOf(*rows, guest)) {
      deliver(true);
      co_return;
    }
    Pending<RestAnswer> write =
        CloudCalls::Write(path, WriteRecord(*rows), Precondition::Matching(board.etag), *rest);
    const RestAnswer& written = co_await write;
    if (written.ok()) {
      deliver(true);
      co_return;
    }
    if (!written.preconditionFailed()) break;
  }
  deliver(false);
}

}  // namespace

Pending<bool> Release(Component& owner, const std::string& guestName, RestClient& rest) {
  return Pending<bool>([&](const Deliver& deliver) { owner.StartCoroutine(Run(guestName, &rest, deliver)); });
}

}  // namespace hatchery::GuestRows
