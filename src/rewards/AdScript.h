#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

// Interstitials and rewarded videos. The idle flag is raised by the game manager's idle timer and
// consumed by the interstitial.
class AdScript : public Component {
 public:
  static inline bool CanSeeAd = false;

  static void ResetStatics();
};

}  // namespace hatchery
