#include "online/sLeaderboardData.h"

#include "online/sLeaderboardManager.h"

namespace hatchery {

sLeaderboardData::sLeaderboardData()
    : dTopPlayersNames(sLeaderboardManager::fackeTopPlayersNames),
      dTopPlayersLevels(sLeaderboardManager::fackeTopPlayersLevels),
      dTopPlayersCoinsPerSeconde(sLeaderboardManager::fackeTopPlayersCoinsPerSeconde),
      dTopPlayersRebirths(sLeaderboardManager::fackeTopPlayersRebirths) {}

sLeaderboardReply::sLeaderboardReply(const sLeaderboardData& record)
    : dTopPlayersNames(record.dTopPlayersNames.begin(), record.dTopPlayersNames.end()),
      dTopPlayersLevels(record.dTopPlayersLevels.begin(), record.dTopPlayersLevels.end()),
      dTopPlayersCoinsPerSeconde(record.dTopPlayersCoinsPerSeconde.begin(),
                                 record.dTopPlayersCoinsPerSeconde.end()),
      dTopPlayersRebirths(record.dTopPlayersRebirths.begin(), record.dTopPlayersRebirths.end()) {}

}  // namespace hatchery
