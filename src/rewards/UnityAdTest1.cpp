/*
 * Starts the ad service with the object's gameId and shows the default placement on request, doing
 * nothing while it is not ready.
 */
#include "rewards/UnityAdTest1.h"

#include "platform/ads/EngineAdService.h"

namespace hatchery {

void UnityAdTest1::Start() { ads::EngineAdService::Instance().Initialize(gameId, false); }

void UnityAdTest1::ShowAd() {
  auto& service = ads::EngineAdService::Instance();
  if (service.IsReady(ads::EngineAdService::kDefaultPlacement))
    service.Show(ads::EngineAdService::kDefaultPlacement, nullptr);
}

}  // namespace hatchery
