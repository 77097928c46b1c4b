#include "platform/purchases/PurchaseService.h"

#include "platform/engine/ProcessState.h"
#include "platform/purchases/TestPurchaseService.h"
#include "platform/system/ServiceSlot.h"

namespace hatchery::purchases {
namespace {
using Slot = ServiceSlot<PurchaseService, TestPurchaseService>;
}

PurchaseService& PurchaseService::Instance() { return Slot::Get(); }
void PurchaseService::Install(std::unique_ptr<PurchaseService> service) { Slot::Install(std::move(service)); }
void PurchaseService::ResetStatics() { Slot::Reset(); }

HATCHERY_RESET_STATICS(PurchaseService);

}  // namespace hatchery::purchases
