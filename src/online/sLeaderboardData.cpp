#include "online/sLeaderboardData.h"

#include "online/sLeaderboardManager.h"

namespace hatchery {

sLeaderboardData::sLeaderboardData()
    : dTopPlayersNames(sLeaderboardManager::fackeTopPlayersNames.begin(),
                       sLeaderboardManager::fackeTopPlayersNames.end()),
      dTopPlayersLevels(sLeaderboardManager::fackeTopPlayersLevels.begin(),
                        sLeaderboardManager::fackeTopPlayersLevels.end()),
      dTopPlayersCoinsPerSeconde(sLeaderboardManager::fackeTopPlayersCoinsPerSeconde.begin(),
                                 sLeaderboardManager::fackeTopPlayersCoinsPerSeconde.end()),
      dTopPlayersRebirths(sLeaderboardManager::fackeTopPlayersRebirths.begin(),
                          sLeaderboardManager::fackeTopPlayersRebirths.end()) {}

}  // namespace hatchery
