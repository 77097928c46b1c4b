#pragma once

namespace hatchery {

// Frame-rate and vertical-sync settings the game sets, which the desktop program honours, and
// whether the game is in front.
struct Application {
  static inline int targetFrameRate = 30;
  static inline int vSyncCount = 1;
  // The game's window has the focus, as a phone game is in front; the desktop program keeps it.
  static inline bool inFront = true;
  static void Reset() {
    targetFrameRate = 30;
    vSyncCount = 1;
    inFront = true;
  }
};

}  // namespace hatchery
