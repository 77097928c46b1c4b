#include "scenes/LeaderboardBindings.h"

#include "online/sLeaderboardManager.h"

namespace hatchery::scenes {

Section LeaderboardBindings() {
  return {"LeaderBoardPanel",
          {
              {{"LeaderBoardClose"}, {Hide("LeaderBoardPanel")}},
              {{"RefreshButt"}, {HATCHERY_METHOD(sLeaderboardManager, OnClickRefresh)}},
          }};
}

}  // namespace hatchery::scenes
