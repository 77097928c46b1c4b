#include "app/PictureMaker.h"

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "app/EmojiTable.h"
#include "app/FontSet.h"

namespace hatchery::app {
namespace {

constexpr std::array<std::string_view, 10> kEggs = {"PlantsEgg", "FruitsEgg",    "VegetablesEgg", "SummerEgg",
                                                    "SushiEgg",  "BreakFastEgg", "IceCreamEgg",   "MouthEgg",
                                                    "SpaceEgg",  "ZooEgg"};
// The Common, Rare and Epic pets of each egg decorate its world; the VIP pet gets a yellow picture.
constexpr std::array<std::array<std::string_view, 3>, 10> kThemePets = {{
    {"BubbleGrass", "Tree", "Flower"},
    {"Apple", "Pineapple", "Watermelon"},
    {"Corn", "Aubergine", "Tomato"},
    {"Sufboard", "Juice", "Sun"},
    {"MeatShsui", "FishSushi", "RiceFish"},
    {"Croissant", "Cookie", "FriedEgg"},
    {"Milkshake", "CupIceCream", "DoubleBallIceCream"},
    {"Tooth", "CleanTooth", "DirtyTooth"},
    {"Star", "CrescentMoonNights", "Uranus"},
    {"Sheep", "Elephant", "Giraffe"},
}};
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

std::uint32_t Pack(SDL_Color c) {
  return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}
SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  auto m = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(x + (y - x) * t); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}
// Coverage of a shape edge for smooth borders: 1 inside, 0 outside, a ramp of one pixel between.
float Edge(float signedDistance) { return std::fmax(0.0f, std::fmin(1.0f, 0.5f - signedDistance)); }
SDL_Color WithAlpha(SDL_Color c, float a) { return {c.r, c.g, c.b, static_cast<Uint8>(c.a * a)}; }

SDL_Color NameColor(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  const float hue = (h % 360) / 60.0f;
  const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  auto c = [](float v) { return static_cast<Uint8>(60 + v * 170); };
  return {c(r), c(g), c(b), 255};
}

std::string Initials(std::string_view name) {
  std::string out;
  for (char ch : name)
    if (ch >= 'A' && ch <= 'Z' && out.size() < 2) out += ch;
  if (out.size() < 2 && name.size() >= 2) {
    out.assign(1, name[0]);
    out.push_back(name[1]);
  }
  if (out.empty()) out.push_back('?');  // not out = "?": GCC 12 warns falsely on that assign
  return out;
}

}  // namespace

SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_FillRect(s, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  }
  return s;
}

int PictureMaker::EggIndex(std::string_view eggName) {
  if (eggName == "BeachEgg") return 3;
  for (std::size_t i = 0; i < kEggs.size(); ++i)
    if (kEggs[i] == eggName) return static_cast<int>(i);
  return -1;
}

SDL_Surface* PictureMaker::Make(std::string_view name) {
  if (int egg = EggIndex(name); egg >= 0) return Egg(egg);
  auto indexed = [&](std::string_view prefix) -> int {
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
    const char d = name.back();
    return d >= '0' && d <= '9' ? d - '0' : -1;
  };
  if (int k = indexed("WorldBG"); k >= 0) return WorldBackground(k);
  if (int k = indexed("WorldFront"); k >= 0) return WorldFront(k);
  if (name.size() > 6 && name.substr(name.size() - 6) == "Yellow")
    return Yellow(name.substr(0, name.size() - 6));
  if (name == "LegendaryCard") return Card("L", {0, 255, 110, 255});
  if (name == "MythicCard") return Card("M", {255, 125, 0, 255});
  if (name == "VIPCard") return Card("VIP", {255, 255, 0, 255});
  if (name == "Unknow") return EmptySlot(false);
  if (name == "EmptySVGimage") return EmptySlot(true);
  if (name == "Boost3Eggs") return ThreeEggs();
  if (std::uint32_t cp = EmojiFor(name)) return EmojiScaled(cp, 128);
  return nullptr;
}

SDL_Surface* PictureMaker::EmojiScaled(std::uint32_t cp, int size) {
  SDL_Surface* glyph = emoji_(cp);
  if (!glyph) return nullptr;
  SDL_Surface* out = NewSurface(size, size);
  Stamp(out, glyph, size / 2, size / 2, size);
  SDL_FreeSurface(glyph);
  return out;
}

void PictureMaker::Stamp(SDL_Surface* dst, SDL_Surface* src, int cx, int cy, int size) {
  const float k = std::fmin(static_cast<float>(size) / src->w, static_cast<float>(size) / src->h);
  SDL_Rect r{0, 0, static_cast<int>(src->w * k), static_cast<int>(src->h * k)};
  r.x = cx - r.w / 2;
  r.y = cy - r.h / 2;
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  if (r.w == src->w && r.h == src->h) {
    SDL_BlitSurface(src, nullptr, dst, &r);
    return;
  }
  SDL_Surface* scaled = NewSurface(r.w, r.h);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_SoftStretchLinear(src, nullptr, scaled, nullptr);
  SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(scaled, nullptr, dst, &r);
  SDL_FreeSurface(scaled);
}

SDL_Surface* PictureMaker::Badge(std::string_view name) {
  constexpr int size = 128;
  SDL_Surface* s = NewSurface(size, size);
  const SDL_Color c = NameColor(name);
  const SDL_Color rim = Mix(c, {0, 0, 0, 255}, 0.35f);
  for (int y = 0; y < size; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float cover = Edge(d - (size / 2.0f - 2));
      if (cover <= 0) continue;
      SDL_Color px = d > size / 2.0f - 9 ? rim : Mix(c, {255, 255, 255, 255}, 0.25f * (1 - dy / size));
      row[x] = Pack(WithAlpha(px, cover));
    }
  }
  if (TTF_Font* font = fonts_.Text(size * 2 / 5, true)) {
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, Initials(name).c_str(), {255, 255, 255, 255})) {
      SDL_Rect r{(size - text->w) / 2, (size - text->h) / 2, text->w, text->h};
      SDL_BlitSurface(text, nullptr, s, &r);
      SDL_FreeSurface(text);
    }
  }
  return s;
}

SDL_Surface* PictureMaker::Egg(int index) {
  constexpr int w = 200, h = 256;
  SDL_Surface* s = NewSurface(w, h);
  const Palette& p = kPalettes[static_cast<std::size_t>(index)];
  const SDL_Color dark = Mix(p.egg, {0, 0, 0, 255}, 0.3f);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < w; ++x) {
      // An egg: an ellipse narrower at the top.
      const float nx = (x + 0.5f - w / 2.0f) / (w / 2.0f - 3), ny = (y + 0.5f - h * 0.56f) / (h * 0.44f - 3);
      const float widen = 1.0f + 0.25f * ny;
      const float r = std::sqrt(nx * nx / (widen * widen) + ny * ny);
      const float cover = Edge((r - 1) * (w / 2.0f));
      if (cover <= 0) continue;
      SDL_Color c =
          Mix(p.egg, {255, 255, 255, 255},
              std::fmax(0.0f, 0.45f - 0.5f * (nx + 0.5f) * (nx + 0.5f) - 0.4f * (ny + 0.5f) * (ny + 0.5f)));
      const float spot = std::sin(x * 0.11f + index) * std::sin(y * 0.09f + 2 * index);
      if (spot > 0.82f) c = p.spots;
      if (r > 0.95f) c = dark;
      row[x] = Pack(WithAlpha(c, cover));
    }
  }
  if (SDL_Surface* glyph = emoji_(EmojiFor(kVip[static_cast<std::size_t>(index)]))) {
    Stamp(s, glyph, w / 2, h * 60 / 100, w / 2);
    SDL_FreeSurface(glyph);
  }
  return s;
}

SDL_Surface* PictureMaker::WorldBackground(int index) {
  constexpr int w = 540, h = 555;
  SDL_Surface* s = NewSurface(w, h);
  const Palette& p = kPalettes[static_cast<std::size_t>(index)];
  for (int y = 0; y < h; ++y) {
    const SDL_Color c = Mix(p.skyTop, p.skyBottom, static_cast<float>(y) / h);
    SDL_Rect line{0, y, w, 1};
    SDL_FillRect(s, &line, Pack(c));
  }
  // A few soft clouds (or stars in space) for depth.
  for (int i = 0; i < 7; ++i) {
    const int cx = (i * 173 + index * 61) % w, cy = 40 + (i * 97 + index * 37) % (h / 2);
    const int rad = index == 8 ? 3 : 26 + (i * 13) % 20;
    for (int y = std::max(0, cy - rad); y < std::min(h, cy + rad); ++y) {
      std::uint32_t* row = Row(s, y);
      for (int x = std::max(0, cx - 2 * rad); x < std::min(w, cx + 2 * rad); ++x) {
        const float dx = (x - cx) / 2.0f, dy = static_cast<float>(y - cy);
        if (dx * dx + dy * dy < rad * rad) row[x] = Pack(Mix({255, 255, 255, 255}, p.skyBottom, 0.3f));
      }
    }
  }
  return s;
}

SDL_Surface* PictureMaker::WorldFront(int index) {
  constexpr int w = 540, h = 555;
  SDL_Surface* s = NewSurface(w, h);
  const Palette& p = kPalettes[static_cast<std::size_t>(index)];
  const SDL_Color light = Mix(p.ground, {255, 255, 255, 255}, 0.2f);
  for (int x = 0; x < w; ++x) {
    const float top = h * 0.72f + 18 * std::sin(x * 0.018f + index) + 8 * std::sin(x * 0.05f);
    for (int y = static_cast<int>(top); y < h; ++y) {
      const float cover = Edge(top - y);
      Row(s, y)[x] = Pack(WithAlpha(y < top + 10 ? light : p.ground, cover > 0 ? 1.0f : 0.0f));
    }
  }
  const auto& pets = kThemePets[static_cast<std::size_t>(index)];
  const int places[3][2] = {{70, 395}, {470, 385}, {270, 470}};
  for (int i = 0; i < 3; ++i) {
    if (SDL_Surface* glyph = emoji_(EmojiFor(pets[static_cast<std::size_t>(i)]))) {
      Stamp(s, glyph, places[i][0], places[i][1], 70);
      SDL_FreeSurface(glyph);
    }
  }
  return s;
}

SDL_Surface* PictureMaker::Card(std::string_view kind, SDL_Color color) {
  constexpr int w = 128, h = 160;
  SDL_Surface* s = NewSurface(w, h);
  const float rad = 18;
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < w; ++x) {
      const float qx = std::fmax(std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - rad), 0.0f);
      const float qy = std::fmax(std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - rad), 0.0f);
      const float d = std::sqrt(qx * qx + qy * qy) - rad + 2;
      const float cover = Edge(d);
      if (cover <= 0) continue;
      const SDL_Color c = d > -7 ? SDL_Color{255, 255, 255, 255} : Mix(color, {0, 0, 0, 255}, 0.15f * y / h);
      row[x] = Pack(WithAlpha(c, cover));
    }
  }
  if (TTF_Font* font = fonts_.Text(kind.size() > 1 ? 40 : 64, true)) {
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, std::string(kind).c_str(), {40, 40, 40, 255})) {
      SDL_Rect r{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
      SDL_BlitSurface(text, nullptr, s, &r);
      SDL_FreeSurface(text);
    }
  }
  return s;
}

SDL_Surface* PictureMaker::Yellow(std::string_view species) {
  SDL_Surface* base = nullptr;
  if (std::uint32_t cp = EmojiFor(species)) base = EmojiScaled(cp, 128);
  if (!base) base = Badge(species);
  // The VIP pet before it is hatched: its shape in gold, with a question mark.
  for (int y = 0; y < base->h; ++y) {
    std::uint32_t* row = Row(base, y);
    for (int x = 0; x < base->w; ++x) {
      const std::uint32_t a = row[x] >> 24;
      const float shade = 0.75f + 0.25f * (1.0f - static_cast<float>(y) / base->h);
      row[x] = (a << 24) | (std::uint32_t(255 * shade) << 16) | (std::uint32_t(200 * shade) << 8) | 20u;
    }
  }
  if (TTF_Font* font = fonts_.Text(64, true)) {
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, "?", {120, 60, 0, 255})) {
      SDL_Rect r{(base->w - text->w) / 2, (base->h - text->h) / 2, text->w, text->h};
      SDL_BlitSurface(text, nullptr, base, &r);
      SDL_FreeSurface(text);
    }
  }
  return base;
}

SDL_Surface* PictureMaker::EmptySlot(bool dashed) {
  constexpr int size = 128;
  SDL_Surface* s = NewSurface(size, size);
  for (int y = 0; y < size; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float ring = std::fabs(d - (size / 2.0f - 10)) - 3;
      if (ring > 0.5f) continue;
      if (dashed && static_cast<int>((std::atan2(dy, dx) + 3.1416f) * 8) % 2) continue;
      row[x] = Pack({255, 255, 255, static_cast<Uint8>(dashed ? 150 : 90)});
    }
  }
  return s;
}

SDL_Surface* PictureMaker::ThreeEggs() {
  constexpr int size = 128;
  SDL_Surface* s = NewSurface(size, size);
  SDL_Surface* egg = Egg(0);
  Stamp(s, egg, 34, 76, 64);
  Stamp(s, egg, 94, 76, 64);
  Stamp(s, egg, 64, 48, 72);
  SDL_FreeSurface(egg);
  return s;
}

SDL_Surface* PictureMaker::MakeSized(std::string_view name, int w, int h) {
  SDL_Surface* s = NewSurface(std::max(1, w), std::max(1, h));
  const float rad = std::fmin(std::fmin(w, h) * 0.5f, std::fmax(6.0f, std::fmin(w, h) * 0.18f));
  const bool outline = name == "RoundedOutline";
  for (int y = 0; y < s->h; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < s->w; ++x) {
      const float qx = std::fmax(std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - rad), 0.0f);
      const float qy = std::fmax(std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - rad), 0.0f);
      const float d = std::sqrt(qx * qx + qy * qy) - rad;
      float cover = Edge(d);
      if (outline) cover *= 1.0f - Edge(d + std::fmax(3.0f, rad * 0.25f));
      if (cover > 0) row[x] = Pack({255, 255, 255, static_cast<Uint8>(255 * cover)});
    }
  }
  return s;
}

}  // namespace hatchery::app
