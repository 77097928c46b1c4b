#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "app/PictureMaker.h"

namespace hatchery::app {

class FontSet;

// Every named picture: the file assets/<name>.png when there is one, else a generated picture (an
// emoji of the colour emoji font, a drawn egg, world, card, ...), else a badge with the name's
// initials. Files and emoji are read once and scaled; drawn pictures and badges are drawn at each
// pixel size they are shown at. Each size is kept as a texture while it is used.
class SpriteCatalogue {
 public:
  SpriteCatalogue(SDL_Renderer* renderer, FontSet& fonts, std::filesystem::path assetsFolder);
  ~SpriteCatalogue();
  SpriteCatalogue(const SpriteCatalogue&) = delete;
  SpriteCatalogue& operator=(const SpriteCatalogue&) = delete;

  // The picture at exactly w x h pixels (aspect kept by the caller).
  SDL_Texture* Get(const std::string& name, int w, int h);
  // A rounded box (or its outline) drawn at its size with corners of `radius` pixels and the colour
  // baked in: the fast path of the software renderer, which blends plain textures much faster than
  // modulated ones.
  // The rows [top, bottom) of a box are all of its colour at its alpha, and may be drawn as a plain fill.
  struct OpaqueRows {
    int top = 0, bottom = 0;
  };
  SDL_Texture* GetRounded(bool outline, int w, int h, float radius, SDL_Color color,
                          OpaqueRows* opaque = nullptr);
  // The picture's own width / height.
  float Aspect(const std::string& name);
  // Where the picture came from: "file", "emoji", "drawn" or "badge" (tests and the notes).
  std::string Source(const std::string& name);
  // Drops textures not drawn for a while (the sizes of a resized window).
  void EndFrame();

  static std::filesystem::path FindAssets(const std::filesystem::path& executable);

 private:
  struct Base {
    SDL_Surface* surface = nullptr;  // none for pictures drawn at each size
    std::string source;
  };
  struct Scaled {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    OpaqueRows opaque;
  };
  Base& BaseOf(const std::string& name);
  SDL_Texture* Upload(SDL_Surface* sized);
  SDL_Surface* EmojiGlyph(std::uint32_t cp);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::filesystem::path assets_;
  PictureMaker maker_;
  std::unordered_map<std::string, Base> bases_;
  std::unordered_map<std::string, Scaled> scaled_;
  std::uint64_t frame_ = 0;
};

}  // namespace hatchery::app
