#pragma once
#include <SDL2/SDL.h>

#include <string>

namespace hatchery::app::desktop {

// The smallest window: 3/8 of the canvas, so its smallest labels (28 canvas pixels) are still drawn
// 10 to 11 pixels high, and a 1280 x 720 landscape screen holds it with bars at the sides.
inline constexpr SDL_Point kMinimumWindow{405, 720};
// The smallest label height at the smallest window, in window pixels.
inline constexpr int kMinimumTextPixels = 10;

// What to do when no window can be opened.
inline constexpr const char* kAdvice =
    "Run hatchery on a desktop, or without one under a virtual display: xvfb-run -a hatchery";

// Why no window can be opened, asked before SDL starts: neither DISPLAY nor WAYLAND_DISPLAY is set and
// no video driver was chosen with SDL_VIDEODRIVER. Empty when a display may be there.
std::string MissingDisplay();
// After SDL started: it fell back to a driver that draws off screen although nobody chose one, so a
// window would open nowhere and the program would run unseen until killed.
bool FellBackOffScreen();
// The window when none was asked for: 540 x 960, or the largest 9:16 window up to 1080 x 1920 that
// takes at most 90% of the display's usable area.
SDL_Point DefaultWindowSize();

}  // namespace hatchery::app::desktop
