/*
 * Routes the static accessors of MobileAdNetwork to a ServiceSlot built from the interface and
 * TestMobileAdNetwork; Install moves the given network into the slot, giving it ownership.
 */
#include "platform/ads/MobileAdNetwork.h"

#include "platform/ads/TestMobileAdNetwork.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/ServiceSlot.h"

namespace hatchery::ads {
namespace {
using Slot = ServiceSlot<MobileAdNetwork, TestMobileAdNetwork>;
}

MobileAdNetwork& MobileAdNetwork::Instance() { return Slot::Get(); }
void MobileAdNetwork::Install(std::unique_ptr<MobileAdNetwork> network) { Slot::Install(std::move(network)); }
void MobileAdNetwork::ResetStatics() { Slot::Reset(); }

HATCHERY_RESET_STATICS(MobileAdNetwork);

}  // namespace hatchery::ads
