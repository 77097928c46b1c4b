#pragma once

namespace hatchery {

// The screen in pixels of the reference canvas.
struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  static void Reset() {
    width = 1080;
    height = 1920;
  }
};

}  // namespace hatchery
