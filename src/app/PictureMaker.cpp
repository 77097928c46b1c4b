#include "app/PictureMaker.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdint>

#include "app/EmojiTable.h"
#include "app/FontSet.h"
#include "app/PixelShapes.h"

namespace hatchery::app {
using namespace pixels;
namespace {

// Gives a name the same colour on every run: an FNV-1a hash picks one of 360 hues, and the
// channels are kept between 60 and 230. A hash with remainder 90 gives hue 1.5 and x 0.5, so r, g,
// b become 145, 230, 60.
SDL_Color NameColor(std::string_view name) {
  std::uint32_t h = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended, which would make the hash depend on
  // whether char is signed.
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

// Takes the first two capitals, so "RedDragon" gives "RD". With fewer than two it falls back to
// the first two bytes, so "Cat" gives "Ca"; a single small letter gives "?".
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

// The index of names such as "WorldBG3": -1 for other names.
int Indexed(std::string_view name, std::string_view prefix) {
  // Exactly one character may follow the prefix, so "WorldBG12" is refused rather than read as 1.
  if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
  const char d = name.back();
  return d >= '0' && d <= '9' ? d - '0' : -1;
}

// Signed distance to the edge of a w x h box with corners of radius rad, from the centre of (x, y).
float RoundedBoxDistance(float x, float y, float w, float h, float rad) {
  // qx and qy measure how far the point lies beyond the box shrunk by rad on each side. In a
  // 100x100 box with rad 20, the point 95,50 gives 15 and 0, so the distance is -5. Within the
  // shrunk box the result stays at -rad however deep the point is, so a rim measured with it has
  // to be thinner than rad.
  const float qx = std::fmax(std::fabs(x - w / 2) - (w / 2 - rad), 0.0f);
  const float qy = std::fmax(std::fabs(y - h / 2) - (h / 2 - rad), 0.0f);
  return std::sqrt(qx * qx + qy * qy) - rad;
}

}  // namespace

// The surface starts fully transparent, so the pixel loops can skip whatever lies outside their
// shape. The caller frees it.
SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_FillRect(s, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  }
  return s;
}

SDL_Surface* PictureMaker::Make(std::string_view name) {
  if (name.size() > 6 && name.substr(name.size() - 6) == "Yellow")
    return Yellow(name.substr(0, name.size() - 6));
  // Code point 0 means that the name has no emoji. The result is also null when the emoji source
  // has no glyph for the code point.
  if (std::uint32_t cp = EmojiFor(name)) return EmojiScaled(cp, 128);
  return nullptr;
}

// Keep this list in step with Draw, which ends in a rounded box: a name added here without a
// branch there would be drawn as one.
bool PictureMaker::IsDrawn(std::string_view name) {
  return EggIndex(name) >= 0 || Indexed(name, "WorldBG") >= 0 || Indexed(name, "WorldFront") >= 0 ||
         Indexed(name, "TierMark") >= 2 || name == "LegendaryCard" || name == "MythicCard" ||
         name == "VIPCard" || name == "Unknow" || name == "EmptySVGimage" || name == "Boost3Eggs" ||
         name == "Rounded" || name == "RoundedOutline" || name == "Glow";
}

SDL_Surface* PictureMaker::Draw(std::string_view name, int w, int h) {
  // A size of 0 would make the scales in Design 0, and X and Y divide by them.
  w = std::max(1, w);
  h = std::max(1, h);
  if (int egg = EggIndex(name); egg >= 0) return Egg(egg, w, h);
  if (int k = Indexed(name, "WorldBG"); k >= 0) return WorldBackground(k, w, h);
  if (int k = Indexed(name, "WorldFront"); k >= 0) return WorldFront(k, w, h);
  if (name == "LegendaryCard") return Card("L", {0, 255, 110, 255}, w, h);
  if (name == "MythicCard") return Card("M", {255, 125, 0, 255}, w, h);
  if (name == "VIPCard") return Card("VIP", {255, 255, 0, 255}, w, h);
  if (int tier = Indexed(name, "TierMark"); tier >= 2) return TierMark(tier, w, h);
  if (name == "Unknow") return EmptySlot(false, w, h);
  if (name == "EmptySVGimage") return EmptySlot(true, w, h);
  if (name == "Boost3Eggs") return ThreeEggs(w, h);
  if (name == "Glow") return Glow(w, h);
  return RoundedBox(name == "RoundedOutline", w, h, std::fmin(w, h) * 0.18f);
}

SDL_Surface* PictureMaker::EmojiScaled(std::uint32_t cp, int size) {
  SDL_Surface* glyph = emoji_(cp);
  if (!glyph) return nullptr;
  SDL_Surface* out = NewSurface(size, size);
  Stamp(out, glyph, size / 2, size / 2, size);
  SDL_FreeSurface(glyph);
  return out;
}

// Fits all of src into a square of side size centred on cx, cy, keeping its proportions. A 256x128
// source with size 128 gets k 0.5 and becomes 128x64, placed 32 pixels below the top of the
// square. It changes the blend mode of src.
void PictureMaker::Stamp(SDL_Surface* dst, SDL_Surface* src, int cx, int cy, int size) {
  const float k = std::fmin(static_cast<float>(size) / src->w, static_cast<float>(size) / src->h);
  SDL_Rect r{0, 0, std::max(1, static_cast<int>(src->w * k)), std::max(1, static_cast<int>(src->h * k))};
  r.x = cx - r.w / 2;
  r.y = cy - r.h / 2;
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  if (r.w == src->w && r.h == src->h) {
    SDL_BlitSurface(src, nullptr, dst, &r);
    return;
  }
  SDL_Surface* scaled = NewSurface(r.w, r.h);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  // The stretch needs both surfaces in the same 32-bit format, so src has to match the ARGB8888 of
  // NewSurface.
  SDL_SoftStretchLinear(src, nullptr, scaled, nullptr);
  SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(scaled, nullptr, dst, &r);
  SDL_FreeSurface(scaled);
}

// Centres the text on the picture. When the font or the rendered text is not to be had, the
// picture simply stays without a label.
void PictureMaker::Label(SDL_Surface* dst, const std::string& text, int pixels, SDL_Color color) {
  TTF_Font* font = fonts_.Text(std::max(4, pixels), true);
  if (!font) return;
  if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), color)) {
    SDL_Rect r{(dst->w - t->w) / 2, (dst->h - t->h) / 2, t->w, t->h};
    SDL_BlitSurface(t, nullptr, dst, &r);
    SDL_FreeSurface(t);
  }
}

SDL_Surface* PictureMaker::Badge(std::string_view name, int w, int h) {
  constexpr float size = 128, outer = size / 2 - 2, rimStart = size / 2 - 9;
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, size, size);
  const SDL_Color c = NameColor(name);
  const SDL_Color rim = Mix(c, {0, 0, 0, 255}, 0.35f);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    const float dy = d.Y(y) - size / 2;
    for (int x = 0; x < w; ++x) {
      const float r = std::hypot(d.X(x) - size / 2, dy);
      const float cover = Cover(d.Pixels(r - outer));
      if (cover <= 0) continue;
      // dy runs from -64 at the top to 64 at the bottom, so the share of white falls from 37.5% to
      // 12.5%.
      const SDL_Color fill = Mix(c, {255, 255, 255, 255}, 0.25f * (1 - dy / size));
      // The rim takes over from radius 55 and the disc ends at 62, in units of a 128-wide design.
      row[x] = Pack(WithAlpha(Mix(fill, rim, Cover(d.Pixels(rimStart - r))), cover));
    }
  }
  Label(s, Initials(name), static_cast<int>(d.Pixels(size * 2 / 5)), {255, 255, 255, 255});
  return s;
}

SDL_Surface* PictureMaker::Card(std::string_view kind, SDL_Color color, int w, int h) {
  constexpr float cw = 128, ch = 160, rad = 18;
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, cw, ch);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    const float uy = d.Y(y);
    for (int x = 0; x < w; ++x) {
      // Adding 2 pulls the edge inwards by two units, which leaves a transparent margin. The white
      // border below then covers distances from -7 to 0.
      const float dist = RoundedBoxDistance(d.X(x), uy, cw, ch, rad) + 2;
      const float cover = Cover(d.Pixels(dist));
      if (cover <= 0) continue;
      const SDL_Color fill = Mix(color, {0, 0, 0, 255}, 0.15f * uy / ch);
      row[x] = Pack(WithAlpha(Mix(fill, {255, 255, 255, 255}, Cover(d.Pixels(-7 - dist))), cover));
    }
  }
  Label(s, std::string(kind), static_cast<int>(d.Pixels(kind.size() > 1 ? 40 : 64)), {40, 40, 40, 255});
  return s;
}

SDL_Surface* PictureMaker::TierMark(int tier, int w, int h) {
  // A gold pill with a dark rim, reading a star and the tier.
  SDL_Surface* s = NewSurface(w, h);
  // Half the short side as radius turns the box into a pill.
  const float rad = std::fmin(w, h) / 2.0f;
  constexpr SDL_Color gold{255, 204, 40, 255}, rim{120, 70, 0, 255};
  const float rimWidth = std::fmax(1.0f, h * 0.08f);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < w; ++x) {
      const float dist =
          RoundedBoxDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), rad);
      const float cover = Cover(dist);
      if (cover > 0) row[x] = Pack(WithAlpha(Mix(gold, rim, Cover(-dist - rimWidth)), cover));
    }
  }
  Label(s, "\u2605" + std::to_string(tier), static_cast<int>(h * 0.66f), {90, 40, 0, 255});
  return s;
}

SDL_Surface* PictureMaker::Yellow(std::string_view species) {
  SDL_Surface* base = nullptr;
  if (std::uint32_t cp = EmojiFor(species)) base = EmojiScaled(cp, 128);
  if (!base) base = Badge(species, 128, 128);
  // The VIP pet before it is hatched: its shape in gold, with a question mark.
  for (int y = 0; y < base->h; ++y) {
    std::uint32_t* row = Row(base, y);
    for (int x = 0; x < base->w; ++x) {
      const std::uint32_t a = row[x] >> 24;
      const float shade = 0.75f + 0.25f * (1.0f - static_cast<float>(y) / base->h);
      // Only the alpha of the old pixel survives. Halfway down shade is 0.875, which gives red
      // 223, green 175 and blue 20. The question mark is drawn after this pass so that it keeps
      // its own colour.
      row[x] = (a << 24) | (std::uint32_t(255 * shade) << 16) | (std::uint32_t(200 * shade) << 8) | 20u;
    }
  }
  Label(base, "?", 64, {120, 60, 0, 255});
  return base;
}

SDL_Surface* PictureMaker::EmptySlot(bool dashed, int w, int h) {
  constexpr float size = 128, radius = size / 2 - 10, halfWidth = 3, dashesPerRadian = 8;
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, size, size);
  const Uint8 alpha = dashed ? 150 : 90;
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    const float dy = d.Y(y) - size / 2;
    for (int x = 0; x < w; ++x) {
      const float dx = d.X(x) - size / 2;
      const float r = std::hypot(dx, dy);
      // The ring's centre line is at radius 54 and it reaches 3 units to either side, so it covers
      // 51 to 57.
      float cover = Cover(d.Pixels(std::fabs(r - radius) - halfWidth));
      if (cover <= 0) continue;
      if (dashed) {
        // Every other arc of the ring, each end blended over the pixel it falls in.
        const float phase = (std::atan2(dy, dx) + 3.1416f) * dashesPerRadian;
        const float f = phase - std::floor(phase);
        // Turns the phase distance to the nearer dash end into radians, then into arc length, then
        // into pixels. At radius 54 a dash is 54 / 8 = 6.75 units long, so its middle is 3.375
        // units from both ends.
        const float toEnd = d.Pixels(std::fmin(f, 1 - f) / dashesPerRadian * r);
        // 3.1416 is slightly more than pi, so phase cannot be negative and the cast rounds down as
        // floor does.
        const bool on = static_cast<int>(phase) % 2 == 0;
        cover *= Cover(on ? -toEnd : toEnd);
      }
      row[x] = Pack({255, 255, 255, static_cast<Uint8>(std::lround(alpha * cover))});
    }
  }
  return s;
}

SDL_Surface* PictureMaker::ThreeEggs(int w, int h) {
  constexpr float size = 128;
  SDL_Surface* s = NewSurface(w, h);
  const Design d(w, h, size, size);
  const float eggs[3][3] = {{34, 76, 64}, {94, 76, 64}, {64, 48, 72}};  // centre and height, back to front
  for (const auto& e : eggs) {
    // The egg's height uses the smaller of the two scales while its centre below uses kx and ky,
    // so in a box that is not square the eggs spread apart but keep their shape.
    const int eh = std::max(1, static_cast<int>(std::lround(d.Pixels(e[2]))));
    const int ew = std::max(1, static_cast<int>(std::lround(eh * DrawnAspect("PlantsEgg"))));
    SDL_Surface* egg = Egg(0, ew, eh);
    SDL_Rect r{static_cast<int>(std::lround(e[0] * d.kx)) - ew / 2,
               static_cast<int>(std::lround(e[1] * d.ky)) - eh / 2, ew, eh};
    SDL_BlitSurface(egg, nullptr, s, &r);
    SDL_FreeSurface(egg);
  }
  return s;
}

SDL_Surface* PictureMaker::RoundedBox(bool outline, int w, int h, float radius) {
  SDL_Surface* s = NewSurface(w, h);
  // The cap comes last, so it beats the minimum of 6: a 10x10 box asked for radius 2 gets 5.
  const float rad = std::fmin(std::fmin(w, h) * 0.5f, std::fmax(6.0f, radius));
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < w; ++x) {
      const float dist =
          RoundedBoxDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), rad);
      float cover = Cover(dist);
      // Cuts away the inside, leaving a line a quarter of the radius wide but at least 3 pixels.
      // With radius 20 the line is 5 wide: a pixel at -3 stays and one at -8 goes.
      if (outline) cover *= 1.0f - Cover(dist + std::fmax(3.0f, rad * 0.25f));
      if (cover > 0) row[x] = Pack({255, 255, 255, static_cast<Uint8>(255 * cover)});
    }
  }
  return s;
}

// A warm halo that fades out from the centre: the "Effects" material's glow behind a picture.
SDL_Surface* PictureMaker::Glow(int w, int h) {
  SDL_Surface* s = NewSurface(w, h);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = Row(s, y);
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      const float fade = 1.0f - std::sqrt(dx * dx + dy * dy);
      // The factor 1.6 keeps the middle at full alpha until fade drops below 0.625. Halfway to the
      // edge fade is 0.5, which gives 0.8 and alpha 204; the corners stay empty.
      if (fade > 0) row[x] = Pack({255, 214, 90, static_cast<Uint8>(255 * std::fmin(1.0f, 1.6f * fade))});
    }
  }
  return s;
}

}  // namespace hatchery::app
