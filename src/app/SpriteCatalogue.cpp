/*
 * Turns picture names into textures through two caches. BaseOf settles once where a picture comes
 * from and keeps its source surface, if it has one, until the catalogue is destroyed. Get scales
 * that surface or has the maker draw at the asked size, and Upload makes the texture. GetRounded
 * bypasses the bases but shares the texture cache. Lookups stamp an entry with the current frame
 * number, which EndFrame advances and uses to drop stale entries.
 */
#include "app/SpriteCatalogue.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/EmojiTable.h"
#include "app/FontSet.h"

namespace hatchery::app {

SpriteCatalogue::SpriteCatalogue(SDL_Renderer* renderer, FontSet& fonts, std::filesystem::path assetsFolder)
    : renderer_(renderer),
      fonts_(fonts),
      assets_(std::move(assetsFolder)),
      maker_(fonts, [this](std::uint32_t cp) { return EmojiGlyph(cp); }) {}

SpriteCatalogue::~SpriteCatalogue() {
  for (auto& [k, s] : scaled_) SDL_DestroyTexture(s.texture);
  for (auto& [k, b] : bases_) SDL_FreeSurface(b.surface);
}

std::filesystem::path SpriteCatalogue::FindAssets(const std::filesystem::path& executable) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
  // Tries at most five folders, starting with the executable's own: /a/b/bin/app looks for
  // /a/b/bin/assets, then /a/b/assets.
  for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
    // The root is its own parent, so the climb would otherwise test it again.
    if (dir == dir.parent_path()) break;
  }
  return {};
}

// The caller owns the returned surface and must free it. Null means no emoji font, a zero code
// point, or a glyph that is absent or failed to render.
SDL_Surface* SpriteCatalogue::EmojiGlyph(std::uint32_t cp) {
  TTF_Font* font = fonts_.Emoji();
  if (!font || cp == 0 || !TTF_GlyphIsProvided32(font, cp)) return nullptr;
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, cp, {255, 255, 255, 255});
  if (!glyph) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyph);
  return argb;
}

SpriteCatalogue::Base& SpriteCatalogue::BaseOf(const std::string& name) {
  auto it = bases_.find(name);
  if (it != bases_.end()) return it->second;
  Base b;
  std::error_code ec;
  // A name with a slash or two dots skips the file lookup and goes on to the generated pictures.
  if (!assets_.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
    const auto file = assets_ / (name + ".png");
    if (std::filesystem::is_regular_file(file, ec)) {
      if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        b.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        b.source = "file";
      }
    }
  }
  if (!b.surface) {
    // The surface stays null here on purpose: that is how Get knows to draw the picture afresh at
    // each size.
    if (PictureMaker::IsDrawn(name)) {
      b.source = "drawn";
    } else if ((b.surface = maker_.Make(name))) {
      b.source = EmojiFor(name) ? "emoji" : "drawn";
    } else {
      b.source = "badge";
    }
  }
  // The outcome is stored even for a badge, so a file added later under that name is not picked
  // up. References into an unordered_map survive later insertions.
  return bases_.emplace(name, b).first->second;
}

float SpriteCatalogue::Aspect(const std::string& name) {
  Base& b = BaseOf(name);
  if (b.surface) return b.surface->h > 0 ? static_cast<float>(b.surface->w) / b.surface->h : 1.0f;
  return b.source == "drawn" ? PictureMaker::DrawnAspect(name) : 1.0f;
}

std::string SpriteCatalogue::Source(const std::string& name) { return BaseOf(name).source; }

SDL_Texture* SpriteCatalogue::Get(const std::string& name, int w, int h) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  std::string key = name;
  key += '@';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  Base& b = BaseOf(name);
  SDL_Surface* sized = nullptr;
  if (b.surface) {
    sized = NewSurface(w, h);
    // Without blending, the source's alpha is copied along with its colour instead of being mixed
    // into the new surface.
    SDL_SetSurfaceBlendMode(b.surface, SDL_BLENDMODE_NONE);
    if (b.surface->w == w && b.surface->h == h)
      SDL_BlitSurface(b.surface, nullptr, sized, nullptr);
    else
      SDL_SoftStretchLinear(b.surface, nullptr, sized, nullptr);
  } else {
    sized = b.source == "badge" ? maker_.Badge(name, w, h) : maker_.Draw(name, w, h);
  }
  SDL_Texture* texture = Upload(sized);
  scaled_[key] = {texture, frame_, {}};
  return texture;
}

// Takes ownership of `sized` and frees it, so callers must finish reading its pixels first. The
// scan expects four-byte pixels with alpha in the top byte.
SDL_Texture* SpriteCatalogue::Upload(SDL_Surface* sized) {
  // Fully opaque pictures are copied, not blended.
  bool opaque = true;
  for (int y = 0; y < sized->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sized->pixels) + y * sized->pitch);
    for (int x = 0; x < sized->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sized);
  SDL_FreeSurface(sized);
  if (texture) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

namespace {
// The longest run of rows whose every pixel has the alpha `alpha`.
SpriteCatalogue::OpaqueRows FindUniformRows(const SDL_Surface* s, Uint8 alpha) {
  SpriteCatalogue::OpaqueRows best, run;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    const bool opaque = std::all_of(row, row + s->w, [alpha](Uint32 p) { return (p >> 24) == alpha; });
    if (!opaque) {
      // Restarts as an empty run at the next row. If rows 2 to 5 match and their neighbours do
      // not, the result is {2, 6}; of two equally long runs the first wins.
      run = {y + 1, y + 1};
      continue;
    }
    run.bottom = y + 1;
    if (run.bottom - run.top > best.bottom - best.top) best = run;
  }
  return best;
}
}  // namespace

SDL_Texture* SpriteCatalogue::GetRounded(bool outline, int w, int h, float radius, SDL_Color color,
                                         OpaqueRows* opaque) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  // Rounding before the key is built lets radii 7.6 and 8.2 share one texture with corners of 8.
  const int corner = static_cast<int>(std::lround(radius));
  char key[96];
  std::snprintf(key, sizeof key, "%s@%dx%dr%d#%02x%02x%02x%02x", outline ? "RoundedOutline" : "Rounded", w, h,
                corner, color.r, color.g, color.b, color.a);
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastUsed = frame_;
    if (opaque) *opaque = it->second.opaque;
    return it->second.texture;
  }
  SDL_Surface* s = PictureMaker::RoundedBox(outline, w, h, static_cast<float>(corner));
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // Scales the box's coverage by the colour's alpha, rounding to nearest. Full coverage gives
      // exactly color.a, since (255 * a + 127) / 255 is a, and the row search below relies on that
      // match.
      const Uint32 a = ((row[x] >> 24) * color.a + 127) / 255;
      row[x] = (a << 24) | (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
    }
  }
  // Must come before Upload, which frees the surface. The rows are cached with the texture so that
  // later hits can report them too.
  const OpaqueRows rows = FindUniformRows(s, color.a);
  SDL_Texture* texture = Upload(s);
  scaled_[key] = {texture, frame_, rows};
  if (opaque) *opaque = rows;
  return texture;
}

void SpriteCatalogue::EndFrame() {
  ++frame_;
  // Sweeps every 300 frames and drops what has gone unused for more than 600, so an idle texture
  // lasts 601 to 900 frames. A pointer from Get or GetRounded should therefore be fetched again
  // for each frame.
  if (frame_ % 300 != 0) return;
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed > 600) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace hatchery::app
