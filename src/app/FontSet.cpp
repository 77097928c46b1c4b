/*
 * Finds font files by name in the user's and the system's font folders and keeps each opened font
 * until the set is destroyed. The text fonts are located at construction, the emoji font on its
 * first use.
 */
#include "app/FontSet.h"

#include <cstdlib>
#include <vector>

namespace hatchery::app {
namespace {
constexpr int kEmojiStrike = 109;  // the colour emoji font only draws at its bitmap strike

// The user's own folder comes first, so a font there wins over the system's copy.
std::vector<std::filesystem::path> FontRoots() {
  std::vector<std::filesystem::path> roots;
  if (const char* home = std::getenv("HOME"))
    roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // Empty parts are skipped: "a::b" gives only a and b.
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) roots.emplace_back(std::filesystem::path(list.substr(start, end - start)) / "fonts");
    start = end + 1;
  }
  return roots;
}
}  // namespace

std::filesystem::path FontSet::Find(const std::string& fileName) {
  std::error_code ec;
  for (const auto& root : FontRoots()) {
    if (!std::filesystem::is_directory(root, ec)) continue;
    // With the error_code overloads, a folder that cannot be read ends the search of this root
    // instead of throwing, and the next root is tried.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->path().filename() == fileName) return it->path();
    }
  }
  return {};
}

FontSet::FontSet() {
  regular_ = Find("DejaVuSans.ttf");
  bold_ = Find("DejaVuSans-Bold.ttf");
  // Without a bold file, bold text is drawn in the regular face.
  if (bold_.empty()) bold_ = regular_;
}

// The set owns the fonts it hands out, so callers must not close them, and it has to go before
// TTF_Quit().
FontSet::~FontSet() {
  for (auto& [key, font] : text_) TTF_CloseFont(font);
  if (emojiFont_) TTF_CloseFont(emojiFont_);
}

TTF_Font* FontSet::Text(int pixelSize, bool bold) {
  if (pixelSize < 4) pixelSize = 4;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = text_.find(key); it != text_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as nullptr too, so that size is not tried again.
  text_[key] = font;
  return font;
}

TTF_Font* FontSet::Emoji() {
  // The flag keeps a missing font from causing a new folder search on each call.
  if (!emojiTried_) {
    emojiTried_ = true;
    emoji_ = Find("NotoColorEmoji.ttf");
    if (!emoji_.empty()) emojiFont_ = TTF_OpenFont(emoji_.c_str(), kEmojiStrike);
  }
  return emojiFont_;
}

}  // namespace hatchery::app
