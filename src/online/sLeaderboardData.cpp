/*
 * Copies the fixed 100-row record into the form a download is read into.
 */
#include "online/sLeaderboardData.h"

namespace hatchery {

// The four vectors get 100 elements each, so even a default record gives a reply with no missing
// row.
sLeaderboardReply::sLeaderboardReply(const sLeaderboardData& record)
    : dTopPlayersNames(record.dTopPlayersNames.begin(), record.dTopPlayersNames.end()),
      dTopPlayersLevels(record.dTopPlayersLevels.begin(), record.dTopPlayersLevels.end()),
      dTopPlayersCoinsPerSeconde(record.dTopPlayersCoinsPerSeconde.begin(),
                                 record.dTopPlayersCoinsPerSeconde.end()),
      dTopPlayersRebirths(record.dTopPlayersRebirths.begin(), record.dTopPlayersRebirths.end()) {}

}  // namespace hatchery
