/*
 * Checks number formatting against fixed tables: N0 for grouped whole numbers, F2 for two decimals
 * and General for floats in their shortest usual form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/NumberText.h"

namespace hatchery {
namespace {

TEST(NumberText, GroupedIntegerAndTwoDecimalsRoundHalfAwayFromZero) {
  struct Case {
    double value;
    const char* n0;
    const char* f2;
  };
  // Ties go away from zero, so 0.125 gives "0.13" and -1234.5 gives "-1,235". Floats near
  // 1875000000 are 128 apart, hence the 064 ending. A negative value that rounds to zero loses its
  // minus sign.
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
  // 9999999.5f is already 10000000 once stored as a float, and eight digits before the point call
  // for the exponent form.
  const Case cases[] = {
      {1.0f, "1"},          {1.1f, "1.1"},         {2.2f, "2.2"},         {512.0f, "512"},
      {0.1f, "0.1"},        {1234.0f, "1234"},     {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},  {0.00001f, "1E-05"},   {-2.5f, "-2.5"},       {0.0f, "0"},
      {3.14159274f, "3.141593"}, {9999999.5f, "1E+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
  EXPECT_EQ(NumberText::General(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

}  // namespace
}  // namespace hatchery
