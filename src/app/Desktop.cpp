/*
 * Decides whether a window can be opened and how large it should be. MissingDisplay() reads only
 * the environment and fits before SDL_Init(); the other two ask SDL and need its video system
 * running.
 */
#include "app/Desktop.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace hatchery::app::desktop {
namespace {
// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}
}  // namespace

std::string MissingDisplay() {
  if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return "";
  return "no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set";
}

bool FellBackOffScreen() {
  // A driver chosen explicitly is accepted, even one that draws off screen.
  if (Set("SDL_VIDEODRIVER")) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name.empty() || name == "offscreen" || name == "dummy";
}

SDL_Point DefaultWindowSize() {
  // Steps of 9 x 16 pixels keep the canvas' aspect exactly: 60 steps is 540 x 960, 120 is 1080 x 1920.
  constexpr int kSmallest = 60, kLargest = 120;
  // For a usable area of 2560 x 1440, the width allows 256 steps and the height 1296 / 16 = 81, so
  // the window is 729 x 1296. If the query fails, the smallest size stands.
  SDL_Rect usable{0, 0, 0, 0};
  int steps = kSmallest;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
    steps = std::clamp(std::min(usable.w * 9 / 10 / 9, usable.h * 9 / 10 / 16), kSmallest, kLargest);
  return {steps * 9, steps * 16};
}

}  // namespace hatchery::app::desktop
