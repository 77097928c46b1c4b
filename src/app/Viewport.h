/*
 * Converts between canvas and window coordinates with one scale and one offset per axis. Fit sets
 * them from the window size and must be called again when that changes; the other methods only
 * read them.
 */
#pragma once
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "app/Layout.h"
#include "platform/engine/Screen.h"

namespace hatchery::app {

// How the reference canvas sits in the window: scaled to fit, centred, the rest letterboxed.
struct Viewport {
  float scale = 0.5f;
  float offsetX = 0, offsetY = 0;
  int windowW = 540, windowH = 960;

  void Fit(int w, int h) {
    windowW = w;
    windowH = h;
    // The smaller ratio keeps both sides inside the window; the other axis gets the spare room,
    // split evenly by its offset.
    scale = std::min(static_cast<float>(w) / Screen::width, static_cast<float>(h) / Screen::height);
    offsetX = (w - Screen::width * scale) / 2;
    offsetY = (h - Screen::height * scale) / 2;
  }
  SDL_FRect ToWindow(const Rect& r) const {
    return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
  }
  // Rounds the edges rather than the size, so rectangles that touch on the canvas still touch in
  // pixels. At scale 0.5 without offset, x 3 and width 5 cover pixels 2 to 4, and a neighbour at x
  // 8 starts at 4.
  SDL_Rect ToWindowPixels(const Rect& r) const {
    const float x0 = std::round(offsetX + r.x * scale), y0 = std::round(offsetY + r.y * scale);
    const float x1 = std::round(offsetX + (r.x + r.w) * scale),
                y1 = std::round(offsetY + (r.y + r.h) * scale);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  }
  float CanvasX(float windowX) const { return (windowX - offsetX) / scale; }
  float CanvasY(float windowY) const { return (windowY - offsetY) / scale; }
};

}  // namespace hatchery::app
