#pragma once
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hatchery::app::pixels {

// Helpers for pictures drawn pixel by pixel into 32-bit ARGB surfaces.

inline std::uint32_t Pack(SDL_Color c) {
  return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}
inline SDL_Color Unpack(std::uint32_t p) {
  return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
          static_cast<Uint8>(p >> 24)};
}
inline SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  auto m = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
inline SDL_Color WithAlpha(SDL_Color c, float a) {
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * a))};
}
inline std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}
// How much of a pixel a shape covers, from the signed distance of the pixel's centre to the shape's
// edge in pixels (negative inside): a ramp one pixel wide, so edges are smooth at any size.
inline float Cover(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// A picture designed in units of a fixed size and drawn at any pixel size: the centre of pixel
// (x, y) in design units, and lengths in design units as pixels.
struct Design {
  float kx, ky;  // pixels per design unit
  Design(int w, int h, float designW, float designH) : kx(w / designW), ky(h / designH) {}
  float X(int x) const { return (x + 0.5f) / kx; }
  float Y(int y) const { return (y + 0.5f) / ky; }
  float Pixels(float units) const { return units * std::min(kx, ky); }
};

}  // namespace hatchery::app::pixels
