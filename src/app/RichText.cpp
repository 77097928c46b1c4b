/*
 * Turns label markup into a flat list of runs in one left-to-right pass. Plain characters gather
 * in a buffer that is written out before a break, a picture or a size change, so each text run has
 * a single size. A stack of sizes handles nesting.
 */
#include "app/RichText.h"

#include <charconv>

namespace hatchery::app {

std::string InlineSpriteName(int index) {
  switch (index) {
    case 0:
      return "Exp";
    case 1:
      return "Coin";
    case 2:
      return "Gem";
    default:
      return "Exp";
  }
}

namespace {

// Succeeds only when the whole value is a number once outer spaces and one pair of double quotes
// are gone: 24 in quotes is read, while 24px is refused.
bool ParseNumber(std::string_view s, float& out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (!s.empty() && s.front() == '"' && s.back() == '"' && s.size() >= 2) s = s.substr(1, s.size() - 2);
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::string_view Unquote(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize) {
  std::vector<TextRun> runs;
  std::vector<float> sizes{baseSize};
  std::string pending;
  // Must run before the sizes change, because the pending text belongs to the size on top at that
  // moment.
  auto flush = [&] {
    if (!pending.empty()) runs.push_back({TextRun::Kind::Text, pending, sizes.back()});
    pending.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      flush();
      runs.push_back({TextRun::Kind::Break, "", sizes.back()});
      ++i;
      continue;
    }
    if (c == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        float value = 0;
        if (tag.rfind("size=", 0) == 0 && ParseNumber(tag.substr(5), value)) {
          flush();
          sizes.push_back(value);
          i = close + 1;
          continue;
        }
        if (tag == "/size") {
          flush();
          // The base size stays at the bottom, so a surplus closing tag changes nothing and
          // sizes.back() is valid throughout.
          if (sizes.size() > 1) sizes.pop_back();
          i = close + 1;
          continue;
        }
        if (tag.rfind("sprite=", 0) == 0 && ParseNumber(tag.substr(7), value)) {
          flush();
          runs.push_back({TextRun::Kind::Sprite, InlineSpriteName(static_cast<int>(value)), sizes.back()});
          i = close + 1;
          continue;
        }
        if (tag.rfind("sprite name=", 0) == 0) {
          flush();
          runs.push_back({TextRun::Kind::Sprite, std::string(Unquote(tag.substr(12))), sizes.back()});
          i = close + 1;
          continue;
        }
      }
    }
    // For an unreadable tag only the bracket itself is kept here and the scan goes on with the
    // next character, so a size tag that starts inside it is still found.
    pending += c;
    ++i;
  }
  flush();
  return runs;
}

}  // namespace hatchery::app
