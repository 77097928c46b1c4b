#include "scenes/LeaderboardBindings.h"

#include "core/GameManager.h"
#include "online/sLeaderboardManager.h"

namespace hatchery::scenes {
namespace {

// The countdown runs one chain at a time: a press while it runs would take a second off each time.
Call StartCountdown() {
  return Call{"`GameManager.RefreshTimeEverySec` unless its countdown runs",
              [](const BindContext& where) -> Action {
                GameManager* manager = &where.Target<GameManager>("");
                return [manager] {
                  if (!manager->IsInvoking("RefreshTimeEverySec")) manager->RefreshTimeEverySec();
                };
              }};
}

}  // namespace

Section LeaderboardBindings() {
  return {"LeaderBoardPanel",
          {
              {{"LeaderBoardClose"}, {Hide("LeaderBoardPanel")}},
              {{"RefreshButt"}, {HATCHERY_METHOD(sLeaderboardManager, OnClickRefresh), StartCountdown()}},
          }};
}

}  // namespace hatchery::scenes
