/*
 * Checks that Int and Float accept a number only if the whole text, apart from blanks around it,
 * is one; anything else gives an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text/NumberParse.h"

namespace hatchery {
namespace {

TEST(NumberParse, WholeNumbersWithSignAndBlanksAndNothingElse) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  // One past the largest value is refused, not clamped.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+3", 3},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", {}},
      {"", {}},
      {" ", {}},
      {"1.5", {}},
      {"4x", {}},
      {"--5", {}},
      {"0x10", {}},
      {"1e3", {}},
      {".5", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberParse::Int(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberParse, FloatsInAnyCultureAndOnlyFiniteOnes) {
  // 1e39 is well formed but beyond the largest float, about 3.4e38, so it is refused instead of
  // becoming infinity.
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"1.5", 1.5f}, {" -2 ", -2.0f}, {"+.25", 0.25f}, {"3e6", 3e6f}, {"12345678", 12345678.0f},
      {"1,5", {}},   {"", {}},        {"inf", {}},     {"nan", {}},   {"1e39", {}},
      {"1.5.2", {}}, {"abc", {}},     {"-", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberParse::Float(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace hatchery
