#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hatchery::app {

// A piece of a label: text at one size, an inline picture, or a line break.
struct TextRun {
  enum class Kind { Text, Sprite, Break };
  Kind kind = Kind::Text;
  std::string text;  // the text, or the picture's name
  float size = 0;    // canvas pixels
};

// Splits a label into runs: <size=N>...</size> sets the size (nested sizes restore the outer one),
// <sprite=N> and <sprite name=X> are inline pictures, "\n" breaks the line. Any other text between
// angle brackets is shown as written.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize);

// The picture an inline sprite index stands for.
std::string InlineSpriteName(int index);

}  // namespace hatchery::app
