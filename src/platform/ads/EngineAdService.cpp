/*
 * Passes access, replacement and reset of the ad service on to one shared ServiceSlot, so an
 * installed service is the one Instance returns until the slot changes again.
 */
#include "platform/ads/EngineAdService.h"

#include "platform/ads/TestEngineAdService.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/ServiceSlot.h"

namespace hatchery::ads {
namespace {
using Slot = ServiceSlot<EngineAdService, TestEngineAdService>;
}

EngineAdService& EngineAdService::Instance() { return Slot::Get(); }
void EngineAdService::Install(std::unique_ptr<EngineAdService> service) { Slot::Install(std::move(service)); }
void EngineAdService::ResetStatics() { Slot::Reset(); }

HATCHERY_RESET_STATICS(EngineAdService);

}  // namespace hatchery::ads
