// The pictures of the ten egg themes: each egg and its world's background and front.
#include <array>
#include <cmath>

#include "app/EmojiTable.h"
#include "app/PictureMaker.h"
#include "app/PixelShapes.h"

namespace hatchery::app {
using namespace pixels;
namespace {

constexpr std::array<std::string_view, 10> kEggs = {"PlantsEgg", "FruitsEgg",    "VegetablesEgg", "SummerEgg",
                                                    "SushiEgg",  "BreakFastEgg", "IceCreamEgg",   "MouthEgg",
                                                    "SpaceEgg",  "ZooEgg"};
// The VIP pet of each egg sits inside the egg.
constexpr std::array<std::string_view, 10> kVip = {"SunFlower", "Blueberry", "Tomato",      "StarFish",
                                                   "RiceFish",  "Tea",       "CatIceCream", "DirtyTooth",
                                                   "Rainbow",   "Panda"};
struct Palette {
  SDL_Color skyTop, skyBottom, ground, egg, spots;
};
constexpr std::array<Palette, 10> kPalettes = {{
    {{120, 200, 255, 255}, {200, 240, 255, 255}, {90, 180, 70, 255}, {120, 210, 90, 255}, {60, 150, 50, 255}},
    {{255, 190, 120, 255},
     {255, 235, 190, 255},
     {200, 120, 60, 255},
     {255, 160, 60, 255},
     {230, 60, 60, 255}},
    {{150, 220, 160, 255},
     {230, 250, 210, 255},
     {130, 90, 60, 255},
     {170, 110, 200, 255},
     {90, 170, 70, 255}},
    {{70, 190, 255, 255},
     {180, 240, 255, 255},
     {240, 210, 140, 255},
     {255, 220, 100, 255},
     {60, 160, 230, 255}},
    {{250, 200, 200, 255},
     {255, 240, 230, 255},
     {120, 80, 70, 255},
     {245, 245, 245, 255},
     {230, 90, 70, 255}},
    {{255, 220, 150, 255},
     {255, 248, 225, 255},
     {180, 130, 80, 255},
     {255, 235, 170, 255},
     {200, 140, 60, 255}},
    {{255, 170, 220, 255},
     {255, 230, 245, 255},
     {160, 220, 240, 255},
     {255, 190, 225, 255},
     {120, 200, 240, 255}},
    {{255, 140, 150, 255},
     {255, 215, 220, 255},
     {200, 70, 90, 255},
     {250, 250, 250, 255},
     {240, 120, 140, 255}},
    {{20, 20, 70, 255}, {70, 50, 140, 255}, {60, 60, 90, 255}, {90, 70, 200, 255}, {250, 230, 120, 255}},
    {{130, 210, 130, 255},
     {220, 250, 200, 255},
     {150, 120, 70, 255},
     {220, 180, 120, 255},
     {120, 80, 40, 255}},
}};
const Palette& PaletteOf(int index) { return kPalettes[static_cast<std::size_t>(index)]; }

// The signed distance, in design units, to a bush of three round tufts or to a flat rock, whose
// bottom middle is (cx, cy).
float DecorationDistance(float x, float y, float cx, float cy, bool bush) {
  if (!bush) return std::fmax((std::hypot((x - cx) / 1.6f, y - (cy - 14)) - 22) * 1.3f, y - cy);
  const float tufts[3][3] = {{-26, -22, 24}, {0, -34, 30}, {26, -22, 24}};
  float dist = 1e9f;
  for (const auto& t : tufts) dist = std::fmin(dist, std::hypot(x - cx - t[0], y - cy - t[1]) - t[2]);
  return std::fmax(dist, y - cy);  // flat where it meets the ground
}

// A bush or a rock standing on the ground at (cx, cy), in design units.
void Decoration(SDL_Surface* s, const Design& d, const Palette& p, float cx, float cy, bool bush) {
  const SDL_Color base =
      bush ? Mix(p.ground, {0, 40, 0, 255}, 0.35f) : Mix(p.ground, {120, 120, 130, 255}, 0.7f);
  const SDL_Color light = Mix(base, {255, 255, 255, 255}, 0.25f);
  const int x0 = std::max(0, static_cast<int>((cx - 60) * d.kx)),
            x1 = std::min(s->w, static_cast<int>((cx + 60) * d.kx) + 1);
  const int y0 = std::max(0, static_cast<int>((cy - 70) * d.ky)),
            y1 = std::min(s->h, static_cast<int>(cy * d.ky) + 2);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = x0; x < x1; ++x) {
      const float ux = d.X(x), uy = d.Y(y);
      const float cover = Cover(d.Pixels(DecorationDistance(ux, uy, cx, cy, bush)));
      if (cover <= 0) continue;
      // Lit from the top left.
      const float lit = std::clamp(0.5f - ((ux - cx) + (uy - cy + 30)) / 80, 0.0f, 1.0f);
      const SDL_Color under = Unpack(row[x]), top = Mix(base, light, lit);
      row[x] = Pack(under.a == 0 ? WithAlpha(top, cover) : Mix(under, top, cover));
    }
  }
}

// Design sizes, in units: an egg, and a world layer (half the canvas wide, the world's height).
constexpr float kEggW = 200, kEggH = 256, kWorldW = 540, kWorldH = 555;

// The top of the rolling hills of world `index` at x, in design units.
float HillTop(float x, int index) {
  return kWorldH * 0.72f + 18 * std::sin(x * 0.018f + index) + 8 * std::sin(x * 0.05f);
}

}  // namespace

int PictureMaker::EggIndex(std::string_view eggName) {
  if (eggName == "BeachEgg") return 3;
  for (std::size_t i = 0; i < kEggs.size(); ++i)
    if (kEggs[i] == eggName) return static_cast<int>(i);
  return -1;
}

float PictureMaker::DrawnAspect(std::string_view name) {
  if (EggIndex(name) >= 0) return kEggW / kEggH;
  if (name.substr(0, 5) == "World") return kWorldW / kWorldH;
  if (name.size() > 4 && name.substr(name.size() - 4) == "Card") return 128.0f / 160.0f;
  if (name.substr(0, 8) == "TierMark") return 1.5f;
  return 1;
}

SDL_Surface* PictureMaker::Egg(int index, int w, int h) {
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, kEggW, kEggH);
  const Palette& p = PaletteOf(index);
  const SDL_Color dark = Mix(p.egg, {0, 0, 0, 255}, 0.3f);
  constexpr float rx = kEggW / 2 - 3, ry = kEggH * 0.44f - 3;
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    const float uy = d.Y(y);
    for (int x = 0; x < w; ++x) {
      const float ux = d.X(x);
      // An ellipse narrower at the top.
      const float nx = (ux - kEggW / 2) / rx, ny = (uy - kEggH * 0.56f) / ry;
      const float widen = 1.0f + 0.25f * ny;
      const float r = std::sqrt(nx * nx / (widen * widen) + ny * ny);
      const float cover = Cover(d.Pixels((r - 1) * rx));
      if (cover <= 0) continue;
      SDL_Color c =
          Mix(p.egg, {255, 255, 255, 255},
              std::fmax(0.0f, 0.45f - 0.5f * (nx + 0.5f) * (nx + 0.5f) - 0.4f * (ny + 0.5f) * (ny + 0.5f)));
      // Spots where the wave pattern passes 0.82, blended over one pixel of the pattern's slope.
      const float a = ux * 0.11f + index, b = uy * 0.09f + 2 * index;
      const float spot = std::sin(a) * std::sin(b);
      const float slope =
          std::hypot(0.11f * std::cos(a) * std::sin(b) / d.kx, 0.09f * std::sin(a) * std::cos(b) / d.ky);
      c = Mix(c, p.spots, std::clamp((spot - 0.82f) / std::fmax(slope, 1e-4f) + 0.5f, 0.0f, 1.0f));
      c = Mix(c, dark, Cover(d.Pixels((0.95f - r) * rx)));
      row[x] = Pack(WithAlpha(c, cover));
    }
  }
  if (SDL_Surface* glyph = emoji_(EmojiFor(kVip[static_cast<std::size_t>(index)]))) {
    Stamp(s, glyph, w / 2, h * 60 / 100, w / 2);
    SDL_FreeSurface(glyph);
  }
  return s;
}

SDL_Surface* PictureMaker::WorldBackground(int index, int w, int h) {
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, kWorldW, kWorldH);
  const Palette& p = PaletteOf(index);
  for (int y = 0; y < h; ++y) {
    SDL_Rect line{0, y, w, 1};
    SDL_FillRect(s, &line, Pack(Mix(p.skyTop, p.skyBottom, d.Y(y) / kWorldH)));
  }
  // A few soft clouds, twice as wide as high (or small stars in space), for depth.
  const SDL_Color cloud = Mix({255, 255, 255, 255}, p.skyBottom, 0.3f);
  for (int i = 0; i < 7; ++i) {
    const float cx = static_cast<float>((i * 173 + index * 61) % 540),
                cy = 40.0f + (i * 97 + index * 37) % 277;
    const float rad = index == 8 ? 3.0f : 26.0f + (i * 13) % 20;
    const int y0 = std::max(0, static_cast<int>((cy - rad - 1) * d.ky)),
              y1 = std::min(h, static_cast<int>((cy + rad + 1) * d.ky) + 1);
    const int x0 = std::max(0, static_cast<int>((cx - 2 * rad - 2) * d.kx)),
              x1 = std::min(w, static_cast<int>((cx + 2 * rad + 2) * d.kx) + 1);
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* row = Row(s, y);
      for (int x = x0; x < x1; ++x) {
        const float cover = Cover(d.Pixels(std::hypot((d.X(x) - cx) / 2, d.Y(y) - cy) - rad));
        if (cover > 0) row[x] = Pack(Mix(Unpack(row[x]), cloud, cover));
      }
    }
  }
  return s;
}

SDL_Surface* PictureMaker::WorldFront(int index, int w, int h) {
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, kWorldW, kWorldH);
  const Palette& p = PaletteOf(index);
  const SDL_Color light = Mix(p.ground, {255, 255, 255, 255}, 0.2f);
  for (int x = 0; x < w; ++x) {
    // Rolling hills, with a lighter band along their top; distances are taken across the slope.
    const float ux = d.X(x), phase = ux * 0.018f + index;
    const float top = HillTop(ux, index) * d.ky;
    const float slope = (18 * 0.018f * std::cos(phase) + 8 * 0.05f * std::cos(ux * 0.05f)) * d.ky / d.kx;
    const float across = 1 / std::sqrt(1 + slope * slope);
    const float bandEnd = top + 10 * d.ky;
    for (int y = std::max(0, static_cast<int>(top) - 1); y < h; ++y) {
      const float cover = Cover((top - (y + 0.5f)) * across);
      if (cover <= 0) continue;
      const SDL_Color c = Mix(p.ground, light, Cover(((y + 0.5f) - bandEnd) * across));
      Row(s, y)[x] = Pack(WithAlpha(c, cover));
    }
  }
  // Scenery in the ground's own colours, flat, so that no decoration looks like a pet.
  // Each stands a little way into the grass below the hills' top.
  const float places[3][2] = {{50, 16}, {490, 12}, {270, 95}};
  for (int i = 0; i < 3; ++i) {
    const float x = places[i][0];
    Decoration(s, d, p, x, HillTop(x, index) + places[i][1], (i + index) % 3 != 2);
  }
  return s;
}

}  // namespace hatchery::app
