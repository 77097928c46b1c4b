/*
 * Routes the static accessors of MediationNetwork to a ServiceSlot built from the interface and
 * TestMediationNetwork; Install moves the given network into the slot, so the caller gives up
 * ownership.
 */
#include "platform/ads/MediationNetwork.h"

#include "platform/ads/TestMediationNetwork.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/ServiceSlot.h"

namespace hatchery::ads {
namespace {
using Slot = ServiceSlot<MediationNetwork, TestMediationNetwork>;
}

MediationNetwork& MediationNetwork::Instance() { return Slot::Get(); }
void MediationNetwork::Install(std::unique_ptr<MediationNetwork> network) {
  Slot::Install(std::move(network));
}
void MediationNetwork::ResetStatics() { Slot::Reset(); }

HATCHERY_RESET_STATICS(MediationNetwork);

}  // namespace hatchery::ads
