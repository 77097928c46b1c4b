#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <string_view>

namespace hatchery::app {

class FontSet;

// Generates the pictures the game has no file for. Every picture is a 32-bit surface with an alpha
// shape, drawn in its own colours, so a tint (black silhouette, white) shows on it.
class PictureMaker {
 public:
  using EmojiSource = std::function<SDL_Surface*(std::uint32_t codePoint)>;  // owned copy or nullptr
  PictureMaker(FontSet& fonts, EmojiSource emoji) : fonts_(fonts), emoji_(std::move(emoji)) {}

  // The generated picture of a name, or nullptr when the name has no generator (callers then badge it).
  SDL_Surface* Make(std::string_view name);
  SDL_Surface* Badge(std::string_view name);
  // Pictures drawn at the exact pixel size they are shown at.
  static bool IsSized(std::string_view name) { return name == "Rounded" || name == "RoundedOutline"; }
  SDL_Surface* MakeSized(std::string_view name, int w, int h);

  static int EggIndex(std::string_view eggName);  // -1 for a name that is no egg

 private:
  SDL_Surface* Egg(int index);
  SDL_Surface* WorldBackground(int index);
  SDL_Surface* WorldFront(int index);
  SDL_Surface* Card(std::string_view kind, SDL_Color color);
  SDL_Surface* Yellow(std::string_view species);
  SDL_Surface* EmptySlot(bool dashed);
  SDL_Surface* ThreeEggs();
  SDL_Surface* EmojiScaled(std::uint32_t cp, int size);
  void Stamp(SDL_Surface* dst, SDL_Surface* src, int cx, int cy, int size);

  FontSet& fonts_;
  EmojiSource emoji_;
};

SDL_Surface* NewSurface(int w, int h);

}  // namespace hatchery::app
