#include "rewards/AdScript.h"

#include "platform/engine/ProcessState.h"

namespace hatchery {

HATCHERY_RESET_STATICS(AdScript);

void AdScript::ResetStatics() { CanSeeAd = false; }

}  // namespace hatchery
