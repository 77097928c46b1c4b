#pragma once
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace hatchery::app {

// The text fonts (DejaVu Sans, regular and bold) and the colour emoji font, found at run time among
// the system's font folders and opened once per pixel size.
class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool ok() const { return !regular_.empty(); }
  TTF_Font* Text(int pixelSize, bool bold);
  // The emoji font at its bitmap strike size; nullptr when the system has none.
  TTF_Font* Emoji();

  // Looks for a font file by name under the usual font folders.
  static std::filesystem::path Find(const std::string& fileName);

 private:
  std::filesystem::path regular_, bold_, emoji_;
  std::map<std::pair<int, bool>, TTF_Font*> text_;
  TTF_Font* emojiFont_ = nullptr;
  bool emojiTried_ = false;
};

}  // namespace hatchery::app
