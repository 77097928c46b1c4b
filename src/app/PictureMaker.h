#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <string_view>

namespace hatchery::app {

class FontSet;

// Generates the pictures the game has no file for. Every picture is a 32-bit surface with an alpha
// shape, drawn in its own colours, so a tint (black silhouette, white) shows on it. Pictures made of
// shapes (eggs, worlds, cards, rings, badges, rounded boxes) are drawn at the pixel size they are
// shown at, so their edges stay smooth on any window; pictures from emoji glyphs are made once.
class PictureMaker {
 public:
  using EmojiSource = std::function<SDL_Surface*(std::uint32_t codePoint)>;  // owned copy or nullptr
  PictureMaker(FontSet& fonts, EmojiSource emoji) : fonts_(fonts), emoji_(std::move(emoji)) {}

  // The emoji-based picture of a name, or nullptr when it has none (callers then draw or badge it).
  SDL_Surface* Make(std::string_view name);
  // Names whose picture is made of shapes, their width / height, and the picture at w x h pixels.
  static bool IsDrawn(std::string_view name);
  static float DrawnAspect(std::string_view name);
  SDL_Surface* Draw(std::string_view name, int w, int h);
  // A round badge with the name's initials, for names with no other picture.
  SDL_Surface* Badge(std::string_view name, int w, int h);

  static int EggIndex(std::string_view eggName);  // -1 for a name that is no egg
  // A white box with corners of `radius` pixels (at least 6, at most half the short side), or its outline.
  static SDL_Surface* RoundedBox(bool outline, int w, int h, float radius);

 private:
  SDL_Surface* Egg(int index, int w, int h);
  SDL_Surface* WorldBackground(int index, int w, int h);
  SDL_Surface* WorldFront(int index, int w, int h);
  SDL_Surface* Card(std::string_view kind, SDL_Color color, int w, int h);
  SDL_Surface* EmptySlot(bool dashed, int w, int h);
  SDL_Surface* ThreeEggs(int w, int h);
  SDL_Surface* TierMark(int tier, int w, int h);
  SDL_Surface* Glow(int w, int h);
  SDL_Surface* Yellow(std::string_view species);
  SDL_Surface* EmojiScaled(std::uint32_t cp, int size);
  void Stamp(SDL_Surface* dst, SDL_Surface* src, int cx, int cy, int size);
  void Label(SDL_Surface* dst, const std::string& text, int pixels, SDL_Color color);

  FontSet& fonts_;
  EmojiSource emoji_;
};

SDL_Surface* NewSurface(int w, int h);

}  // namespace hatchery::app
