#pragma once
#include <cstdint>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Lifetime.h"
#include "platform/ui/Button.h"

namespace hatchery {

class RewardHider;

// The engine maker's rewarded videos for the scratch card, once the period's mediation videos are
// used: two more while the card has room. Sits on its own button, which shows the video.
class UnityRewardedVideoCaller : public Component {
 public:
  std::string placementId = "rewardedVideo";
  std::string gameId;          // a setting
  Button* adButton = nullptr;  // its own object's, taken at start
  // Set in the scene.
  GameObject* ScratchButtReward = nullptr;
  GameObject* ScratchButtRewardLite = nullptr;
  GameObject* RewardedPanleDone = nullptr;       // shown after a rewarded video
  hatchery::RewardHider* RewardHider = nullptr;  // when set, a reward refreshes the scratch labels through it
  std::int32_t counter = 0;                      // frames since the last readiness poll (every 150)
  std::int32_t counter2 = 0;                     // frames since the last re-initialisation (every 600)

  void Start() override;
  void Update() override;

  void ShowAd();
  void HandleShowResult(ads::ShowResult result);

 private:
  void HideVideoButtons();
  Lifetime lifetime_;
};

}  // namespace hatchery
