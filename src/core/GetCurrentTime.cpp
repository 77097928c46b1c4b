#include "core/GetCurrentTime.h"

#include "platform/engine/ProcessState.h"

namespace hatchery {

HATCHERY_RESET_STATICS(GetCurrentTime);

void GetCurrentTime::ResetStatics() {
  Y = M = D = h = m = s = 0;
  fullTimeSecondes = 0;
  ScrachEndTimeToData = 0;
  YToData = MToData = DToData = hToData = mToData = sToData = 0;
  LastCurrentTimeToData = 0;
}

}  // namespace hatchery
