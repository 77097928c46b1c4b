#pragma once
#include <string>

#include "online/CloudDatabase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Pending.h"

namespace hatchery {

// A guest who registered leaves the leaderboard: every row that carries the guest's name exactly
// becomes "No Player" with level "0" and multiplier "0" (its coin rate stays). The board is shared,
// so the rewrite is conditional on the version read; when another player wrote meanwhile, the pass
// is made again on the fresh board, a bounded number of times. A board that is missing or cannot be
// read whole is left alone. True when the board holds none of the guest's rows afterwards.
namespace GuestRows {

inline constexpr int kPasses = 5;

Pending<bool> Release(Component& owner, const std::string& guestName, RestClient& rest = CloudDatabase());

}  // namespace GuestRows

}  // namespace hatchery
