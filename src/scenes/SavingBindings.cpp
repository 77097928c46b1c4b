/*
 * Binds the collect buttons of the offline earnings and boost reward panels to their GameManager
 * methods; of the two rows, just the offline one also hides its panel.
 */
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
              NoControl(Show("RewardPanel"),
                        "the game's rules name no moment for the boost reward, so nothing shows it"),
          }};
}

}  // namespace hatchery::scenes
