/*
 * Lays out and draws rich text with a cache of word textures. Draw cuts the parsed runs into
 * pieces, breaks them into lines at decreasing scales until they fit, then places and paints each
 * line. WordTexture serves both measuring and painting, so trial layouts fill the cache as well.
 * EndFrame advances the frame counter that ages those words.
 */
#include "app/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <vector>

#include "app/FontSet.h"
#include "app/RichText.h"
#include "app/SpriteCatalogue.h"

namespace hatchery::app {
namespace {

// With neither flag set the piece is a word. Draw keeps pointers to pieces, so their vector must
// not change during layout and painting.
struct Piece {
  bool sprite = false;
  bool lineBreak = false;
  std::string text;  // a word with its trailing blanks, or a picture name
  float size = 0;    // canvas pixels
};

std::vector<Piece> Pieces(const std::vector<TextRun>& runs) {
  std::vector<Piece> out;
  for (const TextRun& r : runs) {
    if (r.kind == TextRun::Kind::Break) {
      out.push_back({false, true, "", r.size});
      continue;
    }
    if (r.kind == TextRun::Kind::Sprite) {
      out.push_back({true, false, r.text, r.size});
      continue;
    }
    std::size_t i = 0;
    while (i < r.text.size()) {
      // Blanks stay with the word before them: "Hi  all" gives "Hi  " and "all". Blanks that open
      // a run form a piece of their own.
      std::size_t end = i;
      while (end < r.text.size() && r.text[end] != ' ') ++end;
      while (end < r.text.size() && r.text[end] == ' ') ++end;
      out.push_back({false, false, r.text.substr(i, end - i), r.size});
      i = end;
    }
  }
  return out;
}

}  // namespace

TextRenderer::~TextRenderer() {
  for (auto& [k, w] : words_) SDL_DestroyTexture(w.texture);
}

const TextRenderer::Word& TextRenderer::WordTexture(const std::string& word, int px, bool bold) {
  std::string key = word;
  // The separator keeps text and size apart: without it "a1" at 20 and "a" at 120 would share the
  // key "a120".
  key += '\x1f';
  key += std::to_string(px);
  key += bold ? 'b' : 'r';
  auto it = words_.find(key);
  if (it != words_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Word w;
  w.lastUsed = frame_;
  if (TTF_Font* font = fonts_.Text(px, bold)) {
    // Rendered in white so that colour modulation can later tint the same texture to any text
    // colour, or to black for the shadow.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, word.c_str(), {255, 255, 255, 255})) {
      w.texture = SDL_CreateTextureFromSurface(renderer_, s);
      w.w = s->w;
      w.h = s->h;
      SDL_FreeSurface(s);
    } else {
      int tw = 0, th = 0;
      TTF_SizeUTF8(font, word.c_str(), &tw, &th);  // blanks only: no surface, but a width
      w.w = tw;
      w.h = th;
    }
  }
  return words_.emplace(key, w).first->second;
}

TextRenderer::Drawn TextRenderer::Draw(const std::string& text, float fontSize, Color color,
                                       Text::Align align, bool bold, const Rect& canvasRect,
                                       const Viewport& vp) {
  if (text.empty() || color.a <= 0) return {};
  const std::vector<Piece> pieces = Pieces(ParseRichText(text, fontSize));
  const SDL_FRect box = vp.ToWindow(canvasRect);

  struct Placed {
    const Piece* piece;
    int px;
    float w, h;
  };
  std::vector<std::vector<Placed>> lines;
  std::vector<float> widths, heights;
  float fit = 1.0f;
  // Tries scales 1, 0.85, 0.72 and so on down to about 0.44. The sixth layout is kept even if it
  // still overflows; breaking out there leaves its lines in place for painting.
  for (int attempt = 0; attempt < 6; ++attempt, fit *= 0.85f) {
    lines.assign(1, {});
    widths.assign(1, 0);
    heights.assign(1, 0);
    for (const Piece& p : pieces) {
      const int px = std::max(4, static_cast<int>(std::lround(p.size * vp.scale * fit)));
      if (p.lineBreak) {
        // Gives a line with no words the height of its break's text size, so blank lines take up
        // room.
        heights.back() = std::max(heights.back(), px * 1.15f);
        lines.emplace_back();
        widths.push_back(0);
        heights.push_back(0);
        continue;
      }
      float w, h;
      if (p.sprite) {
        w = h = px * 1.1f;
      } else {
        const Word& word = WordTexture(p.text, px, bold);
        w = static_cast<float>(word.w);
        h = px * 1.15f;
      }
      // The first piece on a line is placed even when too wide, which avoids endless empty lines;
      // the width test below then asks for a smaller scale. The extra pixel tolerates rounding.
      if (!lines.back().empty() && widths.back() + w > box.w + 1) {
        lines.emplace_back();
        widths.push_back(0);
        heights.push_back(0);
      }
      lines.back().push_back({&p, px, w, h});
      widths.back() += w;
      heights.back() = std::max(heights.back(), h);
    }
    float total = 0, widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      total += heights[i];
      widest = std::max(widest, widths[i]);
    }
    if ((total <= box.h + 1 && widest <= box.w + 1) || attempt == 5) break;
  }

  float total = 0;
  for (float h : heights) total += h;
  // Centres the block vertically; text that is still too tall sticks out equally above and below.
  float y = box.y + (box.h - total) / 2;
  // Only light text gets a dark shadow: yellow weighs 0.89 and has one, pure red weighs 0.3 and
  // has none.
  const bool shadow = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f > 0.6f;
  const Uint8 alpha = static_cast<Uint8>(std::clamp(color.a, 0.0f, 1.0f) * 255);
  Drawn drawn;
  // Starts inside out, each edge at the opposite side of the box, so that min and max can grow it
  // around the words drawn.
  float left = box.x + box.w, top = box.y + box.h, right = box.x, bottom = box.y;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float lineW = widths[i];
    // Trailing blanks do not count for alignment.
    if (!lines[i].empty() && !lines[i].back().piece->sprite) {
      const std::string& t = lines[i].back().piece->text;
      const std::size_t trimmed = t.find_last_not_of(' ');
      // The blanks' width is the difference between the word with and without them. A piece of
      // blanks alone is left at its full width.
      if (trimmed != std::string::npos && trimmed + 1 < t.size())
        lineW -= WordTexture(t, lines[i].back().px, bold).w -
                 WordTexture(t.substr(0, trimmed + 1), lines[i].back().px, bold).w;
    }
    float x = box.x;
    if (align == Text::Align::Center)
      x += (box.w - lineW) / 2;
    else if (align == Text::Align::Right)
      x += box.w - lineW;
    for (const Placed& pl : lines[i]) {
      // This is the middle of the line, not a typographic baseline: words and sprites of different
      // sizes are centred on it.
      const float baseline = y + heights[i] / 2;
      if (pl.piece->sprite) {
        const int side = static_cast<int>(pl.w);
        if (SDL_Texture* t = sprites_.Get(pl.piece->text, side, side)) {
          // The texture is shared through the catalogue's cache and keeps its modulation between
          // draws, so both values are set each time.
          SDL_SetTextureColorMod(t, 255, 255, 255);
          SDL_SetTextureAlphaMod(t, alpha);
          SDL_FRect dst{x, baseline - pl.h / 2, pl.w, pl.h};
          SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        }
      } else {
        const Word& word = WordTexture(pl.piece->text, pl.px, bold);
        if (word.texture) {
          drawn.smallest = drawn.smallest == 0 ? pl.px : std::min(drawn.smallest, pl.px);
          SDL_FRect dst{std::round(x), std::round(baseline - word.h / 2.0f), static_cast<float>(word.w),
                        static_cast<float>(word.h)};
          left = std::min(left, dst.x);
          top = std::min(top, dst.y);
          right = std::max(right, dst.x + dst.w);
          bottom = std::max(bottom, dst.y + dst.h);
          if (shadow) {
            SDL_SetTextureColorMod(word.texture, 0, 0, 0);
            SDL_SetTextureAlphaMod(word.texture, static_cast<Uint8>(alpha * 0.55f));
            // The offset grows with the text: 1 pixel up to size 14, 2 at size 28. The shadow is
            // painted first so that the word covers it.
            const float off = std::max(1.0f, pl.px / 14.0f);
            SDL_FRect sh{dst.x + off, dst.y + off, dst.w, dst.h};
            SDL_RenderCopyF(renderer_, word.texture, nullptr, &sh);
          }
          SDL_SetTextureColorMod(word.texture, static_cast<Uint8>(color.r * 255),
                                 static_cast<Uint8>(color.g * 255), static_cast<Uint8>(color.b * 255));
          SDL_SetTextureAlphaMod(word.texture, alpha);
          SDL_RenderCopyF(renderer_, word.texture, nullptr, &dst);
        }
      }
      // Advances by the laid-out width even when nothing was painted, so blanks and missing
      // pictures keep their space.
      x += pl.w;
    }
    y += heights[i];
  }
  if (drawn.smallest > 0) drawn.ink = {left, top, right - left, bottom - top};
  return drawn;
}

void TextRenderer::EndFrame() {
  ++frame_;
  // Sweeps every 120 frames and drops words idle for more than 240, so an unused word lasts 241 to
  // 360 frames.
  if (frame_ % 120 != 0) return;
  for (auto it = words_.begin(); it != words_.end();) {
    if (frame_ - it->second.lastUsed > 240) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = words_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace hatchery::app
