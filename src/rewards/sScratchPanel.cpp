#include "rewards/sScratchPanel.h"

#include "platform/engine/ProcessState.h"

namespace hatchery {

HATCHERY_RESET_STATICS(sScratchPanel);

void sScratchPanel::ResetStatics() {
  ScratchCountDownerH = ScratchCountDownerM = ScratchCountDownerS = 0;
  ScratchEndTime1 = 21600;
  ScratchEndTime2 = 43200;
  ScratchEndTime3 = 64800;
  ScratchEndTime4 = 0;
  ScratchToReset = false;
}

}  // namespace hatchery
