/*
 * Parses marked-up text into runs and compares them, written out as one string, with the string
 * expected for each case.
 */
#include <gtest/gtest.h>

#include "app/RichText.h"

namespace hatchery::app {
namespace {

// Writes runs with a bar between them: text as text@size, a sprite as [name]@size and a line break
// as a backslash and an n. Sizes are cut to whole numbers.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) {
    if (!out.empty()) out += "|";
    switch (r.kind) {
      case TextRun::Kind::Text:
        out += r.text + "@" + std::to_string(static_cast<int>(r.size));
        break;
      case TextRun::Kind::Sprite:
        out += "[" + r.text + "]@" + std::to_string(static_cast<int>(r.size));
        break;
      case TextRun::Kind::Break:
        out += "\\n";
        break;
    }
  }
  return out;
}

TEST(RichText, TagsBecomeRunsAndNeverText) {
  struct Case {
    const char* text;
    const char* runs;
  };
  // The default size is 40. A closing size tag returns to the size around it, as in 60, 20, 60,
  // and one without an opening is dropped. Unknown tags and sizes that are not numbers stay in the
  // text.
  const Case cases[] = {
      {"<size=25>x</size>1.1", "x@25|1.1@40"},
      {"<sprite=0>1,953,125 EXP", "[Exp]@40|1,953,125 EXP@40"},
      {"<sprite name=Gem>5", "[Gem]@40|5@40"},
      {"<sprite name=\"Coin\">5", "[Coin]@40|5@40"},
      {"<size=60>big <size=20>small</size> big</size>", "big @60|small@20| big@60"},
      {"a\nb", "a@40|\\n|b@40"},
      {"</size>unbalanced", "unbalanced@40"},
      {"1 < 2 and <b>bold</b>", "1 < 2 and <b>bold</b>@40"},
      {"<size=abc>kept", "<size=abc>kept@40"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text, 40)), c.runs) << c.text;
}

}  // namespace
}  // namespace hatchery::app
