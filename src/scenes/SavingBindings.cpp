#include "scenes/SavingBindings.h"

#include "core/GameManager.h"

namespace hatchery::scenes {

Section OfflinePanelBindings() {
  return {"OfflineTimePanel",
          {
              {{"CollectOfflineButt"},
               {HATCHERY_METHOD(GameManager, ReceiveOfflineCoins), Hide("OfflineTimePanel")}},
          }};
}

Section RewardPanelBindings() {
  return {"RewardPanel",
          {
              {{"CollectRewardButt"}, {HATCHERY_METHOD(GameManager, ReceiveReward)}},
          }};
}

}  // namespace hatchery::scenes
