/*
 * Checks the amount labels band by band, and that NaN yields no text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/AmountFormat.h"

namespace hatchery {
namespace {

TEST(AmountFormat, BandsAndSuffixes) {
  struct Case {
    float amount;
    const char* text;
  };
  // 999999936 is the largest float below 1e9, so it stays in the M band and rounds up to 1000.00M,
  // while 999999999.0f is already stored as 1e9.
  const Case cases[] = {
      {0, "0"},           {-5, "-5"},          {999999, "999,999"},        {1000000, "1.00M"},
      {1234567, "1.23M"}, {6000000, "6.00M"},  {2.5e9f, "2.50B"},          {1e12f, "1.00t"},
      {3.3e15f, "3.30q"}, {1.8e19f, "18.00s"}, {999999936.0f, "1000.00M"}, {999999999.0f, "1.00B"},
  };
  for (const Case& c : cases) EXPECT_EQ(AmountFormat::Text(c.amount).value_or("<none>"), c.text) << c.amount;
}

TEST(AmountFormat, NotANumberGivesNoText) {
  EXPECT_FALSE(AmountFormat::Text(std::numeric_limits<float>::quiet_NaN()).has_value());
}

}  // namespace
}  // namespace hatchery
