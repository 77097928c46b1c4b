#pragma once

namespace hatchery {

// Frame-rate and vertical-sync settings the game sets; the desktop program honours them.
struct Application {
  static inline int targetFrameRate = 30;
  static inline int vSyncCount = 1;
  static void Reset() {
    targetFrameRate = 30;
    vSyncCount = 1;
  }
};

}  // namespace hatchery
