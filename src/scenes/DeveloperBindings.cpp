/*
 * Maps the six buttons of the developer tools to their calls: one opens the panel, one hides it,
 * and four go to the online components.
 */
#include "scenes/DeveloperBindings.h"

#include "online/DeveloperGameManager.h"
#include "online/sDeletAFKplayers.h"
#include "online/sLeaderboardManager.h"

namespace hatchery::scenes {

Section DeveloperBindings() {
  // DeveloperManageGameButt stands on the world view, outside the panel, yet its row belongs here.
  return {"DeveloperPanel",
          {
              {{"DeveloperManageGameButt"}, {ShowPanel("DeveloperPanel")}},
              {{"DeveloperPanelClose"}, {Hide("DeveloperPanel")}},
              {{"FindPlayerButt"}, {HATCHERY_METHOD(DeveloperGameManager, FindPlayer)}},
              {{"SaveBtt"}, {HATCHERY_METHOD(DeveloperGameManager, SaveNewData)}},
              {{"MakeLeaderBoardButt"}, {HATCHERY_METHOD(sLeaderboardManager, MakeLeaderBoard)}},
              {{"DeleteAFKButt"}, {HATCHERY_METHOD(sDeletAFKplayers, DeleteAFKaccounts)}},
          }};
}

}  // namespace hatchery::scenes
