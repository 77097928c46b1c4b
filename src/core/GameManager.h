#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

// Runs the game scene as a whole: start-up, the one-second tick, world pictures, pointer-mode buttons
// and the idle timer.
class GameManager : public Component {
 public:
  static inline float MultCoins = 1.0f;  // the tap multiplier
  static inline float timer = 0;         // seconds since the last pointer movement

  static void ResetStatics();
};

}  // namespace hatchery
