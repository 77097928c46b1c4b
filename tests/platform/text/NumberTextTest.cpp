/*
 * Checks formatting and parsing of numbers, first against fixed tables and then against an
 * independent reference. Oracle builds the expected text with snprintf and corrects it where the
 * rounding rule differs, and a long pseudo-random run compares it with F2 and N0. Parsing returns
 * an empty optional for any text that is not entirely a number in range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/NumberText.h"

namespace hatchery {
namespace {

TEST(NumberText, GroupedIntegerAndTwoDecimalsRoundHalfAwayFromZero) {
  struct Case {
    double value;
    const char* n0;
    const char* f2;
  };
  // 1.8e19 lies above the signed 64-bit range, so neither format may pass through such an integer.
  const Case cases[] = {
      {0, "0", "0.00"},
      {999999, "999,999", "999999.00"},
      {1234567.5, "1,234,568", "1234567.50"},
      {-5, "-5", "-5.00"},
      {-1234.5, "-1,235", "-1234.50"},
      {0.125, "0", "0.13"},
      {2.5, "3", "2.50"},
      {1.8e19, "18,000,000,000,000,000,000", "18000000000000000000.00"},
      {static_cast<float>(1875000000), "1,875,000,064", "1875000064.00"},
      {static_cast<float>(1234567) / 1e6f, "1", "1.23"},
      {-0.001, "0", "0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::N0(c.value), c.n0) << c.value;
    EXPECT_EQ(NumberText::F2(c.value), c.f2) << c.value;
  }
}

TEST(NumberText, GeneralFloatHasSevenSignificantDigitsAndNoTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  // Seven digits stay plain, as in 1234567, while 12345678 is rounded to seven and takes an
  // exponent. At the small end 0.0001 is still plain and 0.00001 is not.
  const Case cases[] = {
      {1.0f, "1"},
      {1.1f, "1.1"},
      {2.2f, "2.2"},
      {512.0f, "512"},
      {0.1f, "0.1"},
      {1234.0f, "1234"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-2.5f, "-2.5"},
      {0.0f, "0"},
      {3.14159274f, "3.141593"},
      {9999999.5f, "1E+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
  EXPECT_EQ(NumberText::General(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

// glibc prints the exact binary value correctly rounded; it breaks exact ties to even, the counters
// away from zero. Both rounding paths (small values and huge ones) must agree with it.
std::string Oracle(double value, int decimals, bool grouped) {
  // Room for the longest double, which has 309 digits before the point, plus sign, point, decimals
  // and terminator.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  // A double times 100 is exact in the 64-bit mantissa of long double, so a tie is seen exactly.
  const long double scaled = std::fabs(static_cast<long double>(value)) * (decimals == 2 ? 100.0L : 1.0L);
  // For 0.125 with two decimals the scaled value is 12.5, so the digits become 13, are padded to
  // "013" and get their point back as "0.13". The absolute value was taken above, so adding one
  // always moves away from zero.
  if (scaled - std::floor(scaled) == 0.5L) {
    std::snprintf(buf, sizeof buf, "%s%.0Lf", value < 0 ? "-" : "", std::floor(scaled) + 1);
    std::string digits = buf;
    if (decimals == 2) {
      const std::size_t sign = value < 0 ? 1 : 0;
      while (digits.size() - sign < 3) digits.insert(sign, "0");
      digits.insert(digits.size() - 2, ".");
    }
    std::snprintf(buf, sizeof buf, "%s", digits.c_str());
  }
  std::string text = buf;
  // Only a bare zero loses its sign: -0.001 prints as "-0.00" and becomes "0.00".
  if (text == "-0" || text == "-0.00") text.erase(0, 1);
  if (grouped) {
    const std::size_t start = text[0] == '-' ? 1 : 0;
    // Without a point, find returns the largest size value and min turns that into the end of the
    // text.
    const std::size_t dot = std::min(text.find('.'), text.size());
    // Works leftwards from the point: 1234567 gets commas at 4 and then at 1. Counting from start
    // keeps a comma from landing right after a minus sign, as in "-123".
    for (std::size_t i = dot; i > start + 3; i -= 3) text.insert(i - 3, ",");
  }
  return text;
}

TEST(NumberText, FixedTextsAgreeWithTheExactValueOverManyFloats) {
  std::uint32_t bits = 12345;
  for (int i = 0; i < 50000; ++i) {
    // Unsigned overflow wraps by definition, so the fixed seed gives the same sequence on every
    // run.
    bits = bits * 1664525u + 1013904223u;
    float f;
    // Random bit patterns spread over all signs and exponents, unlike random values from a range;
    // infinities and NaNs turn up too and are skipped.
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f)) continue;
    ASSERT_EQ(NumberText::F2(f), Oracle(f, 2, false)) << f;
    ASSERT_EQ(NumberText::N0(f), Oracle(f, 0, true)) << f;
    const double d = static_cast<double>(f) * 1.000000001;  // not a float: the exact-decimal path
    ASSERT_EQ(NumberText::F2(d), Oracle(d, 2, false)) << d;
  }
  // In the last value the cents end in exactly one half, but times 100 it exceeds 2^53, where a
  // double can no longer hold that half. 0.005 has no exact double and so is not a true tie.
  for (double tie :
       {0.125, 0.375, -0.125, 2.5, -2.5, 0.5, -0.5, 1.5, 0.005, 1e19, -3.4e38, 133577106917833.125}) {
    EXPECT_EQ(NumberText::N0(tie), Oracle(tie, 0, true)) << tie;
    EXPECT_EQ(NumberText::F2(tie), Oracle(tie, 2, false)) << tie;
  }
  // The tie handling in Oracle is hand-written, so it is checked against literal texts as well.
  EXPECT_EQ(Oracle(0.125, 2, false), "0.13");
  EXPECT_EQ(Oracle(-2.5, 0, true), "-3");
}

TEST(NumberText, IntegersAreReadWithSignAndSpacesAndNothingElse) {
  // A leading zero does not mean octal: "09" is 9. Only one sign is accepted, and blanks only at
  // the ends.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"3", 3},
      {" 42 ", 42},
      {"+7", 7},
      {"-0", 0},
      {"09", 9},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"4x", std::nullopt},
      {"x4", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(NumberText::ParseInt(text), value) << '"' << text << '"';
}

TEST(NumberText, DecimalsAreReadInEveryCultureAndOnlyFiniteOnes) {
  const std::vector<std::pair<std::string, std::optional<float>>> cases = {
      {"1.5", 1.5f},          {" -2 ", -2.0f},           {"+.25", 0.25f},
      {"3e6", 3e6f},          {"12345678", 12345678.0f}, {"1,5", std::nullopt},
      {"", std::nullopt},     {"inf", std::nullopt},     {"nan", std::nullopt},
      {"1e39", std::nullopt}, {"1.5.2", std::nullopt},   {"-", std::nullopt},
      {".", std::nullopt},
  };
  // The quotes in the failure message make blanks and empty texts visible.
  for (const auto& [text, value] : cases)
    EXPECT_EQ(NumberText::ParseFloat(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace hatchery
