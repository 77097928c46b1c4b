#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

// The scratch card's six-hour period: the countdown to the next period end (all of it may sit in the
// seconds between normaliser steps), the four period ends in seconds of the day, and the reset flag.
class sScratchPanel : public Component {
 public:
  static inline int ScratchCountDownerH = 0;
  static inline int ScratchCountDownerM = 0;
  static inline int ScratchCountDownerS = 0;
  static inline int ScratchEndTime1 = 21600;
  static inline int ScratchEndTime2 = 43200;
  static inline int ScratchEndTime3 = 64800;
  static inline int ScratchEndTime4 = 0;
  static inline bool ScratchToReset = false;

  static int SecondsLeft() {
    return 3600 * ScratchCountDownerH + 60 * ScratchCountDownerM + ScratchCountDownerS;
  }
  static void ResetStatics();
};

}  // namespace hatchery
