#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>

#include "app/Layout.h"
#include "app/Viewport.h"
#include "platform/ui/Text.h"

namespace hatchery::app {

class FontSet;
class SpriteCatalogue;

// Draws labels with their inline size and sprite tags, wrapped to their rectangle and shrunk when
// they would not fit. Word textures are rendered once per pixel size and kept while they are used.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontSet& fonts, SpriteCatalogue& sprites)
      : renderer_(renderer), fonts_(fonts), sprites_(sprites) {}
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  struct Drawn {
    int smallest = 0;  // the smallest pixel size a word was drawn at (after any shrinking), 0 for none
    SDL_FRect ink{};   // what the words cover in the window
  };
  Drawn Draw(const std::string& text, float fontSize, Color color, Text::Align align, bool bold,
             const Rect& canvasRect, const Viewport& vp);
  void EndFrame();

 private:
  struct Word {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  const Word& WordTexture(const std::string& word, int px, bool bold);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  SpriteCatalogue& sprites_;
  std::unordered_map<std::string, Word> words_;
  std::uint64_t frame_ = 0;
};

}  // namespace hatchery::app
