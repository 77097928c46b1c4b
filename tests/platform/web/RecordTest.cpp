/*
 * Checks the JSON text of records in both directions: key order, exact round trips, number
 * formatting and the handling of bad input. Each struct lists its fields once in Fields, and
 * WriteRecord and ReadRecord both work from that list. A bad or missing value costs only its own
 * field, which keeps its default, while text that is not an object yields no record at all. Floats
 * are compared by their bits where a plain comparison would hide a difference.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/web/Record.h"

namespace hatchery {
namespace {

// Declared out of alphabetical order on purpose: the text must follow the declaration.
struct Sample {
  // Several defaults differ from empty or zero, so tests can tell a kept default from a value that
  // was reset.
  std::string name = "none";
  float coins = 0.0f;
  std::int32_t lvl = 1;
  std::int64_t big = 0;
  bool flag = false;
  std::vector<std::int32_t> cards = {0, 0, 0};
  std::vector<float> rates;
  std::vector<bool> marks;
  std::vector<std::string> names;
  std::vector<std::uint8_t> quantities;

  // The text uses the names given here and not those of the members: `name` is stored as "zName"
  // and `lvl` as "Alvl".
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("zName", self.name);
    field("coins", self.coins);
    field("Alvl", self.lvl);
    field("big", self.big);
    field("flag", self.flag);
    field("cards", self.cards);
    field("rates", self.rates);
    field("marks", self.marks);
    field("names", self.names);
    field("quantities", self.quantities);
  }
};

struct OneFloat {
  float value = 0.0f;
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("v", self.value);
  }
};

// Sends a value through text and back. The result is dereferenced unchecked, which relies on a
// freshly written record being readable.
float ReadBack(float value) { return ReadRecord<OneFloat>(WriteRecord(OneFloat{value}))->value; }

TEST(Record, WritesKeysInDeclaredOrder) {
  Sample sample;
  sample.name = "Bob";
  sample.coins = 0.1f;
  sample.lvl = 7;
  sample.big = 9007199254740993;  // 2^53 + 1: no double holds it
  sample.flag = true;
  sample.cards = {1, 2, 3};
  sample.rates = {1.5f};
  sample.marks = {true, false};
  sample.names = {"a", ""};
  sample.quantities = {0, 255};
  EXPECT_EQ(WriteRecord(sample),
            R"({"zName":"Bob","coins":0.1,"Alvl":7,"big":9007199254740993,"flag":true,"cards":[1,2,3],)"
            R"("rates":[1.5],"marks":[true,false],"names":["a",""],"quantities":[0,255]})");
}

TEST(Record, RoundTripKeepsEveryValue) {
  Sample sample;
  // Quotes, backslashes and control characters such as \x07 may not stand bare in a JSON string,
  // so each must be escaped and restored.
  sample.name = "quote \" slash \\ tab \t line \n bell \x07 snow \u2603";
  sample.coins = 1875000064.0f;
  sample.lvl = std::numeric_limits<std::int32_t>::min();
  sample.big = std::numeric_limits<std::int64_t>::min();
  sample.flag = true;
  // Empty on purpose: the default holds three zeros, so reading must replace the vector and not
  // just overwrite the elements present.
  sample.cards = {};
  sample.rates = {0.1f, -0.0f, 3.4028235e38f, 1e-45f};
  sample.marks = {false, true, true};
  sample.names = {"x", "y", "z"};
  sample.quantities = {7};
  // Starts filled so that the check below proves a successful read clears it.
  std::string problem = "unset";
  const auto back = ReadRecord<Sample>(WriteRecord(sample), &problem);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(problem, "");
  EXPECT_EQ(back->name, sample.name);
  // Comparing bits tells -0.0 from 0.0, which == does not.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back->coins), std::bit_cast<std::uint32_t>(sample.coins));
  EXPECT_EQ(back->lvl, sample.lvl);
  EXPECT_EQ(back->big, sample.big);
  EXPECT_EQ(back->flag, sample.flag);
  EXPECT_EQ(back->cards, sample.cards);
  ASSERT_EQ(back->rates.size(), sample.rates.size());
  for (std::size_t i = 0; i < sample.rates.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back->rates[i]), std::bit_cast<std::uint32_t>(sample.rates[i]))
        << i;
  }
  EXPECT_EQ(back->marks, sample.marks);
  EXPECT_EQ(back->names, sample.names);
  EXPECT_EQ(back->quantities, sample.quantities);
}

TEST(Record, FloatsUseTheShortestTextThatReadsBack) {
  // Shortest means the fewest digits that still read back to the same float. Near 1875000064
  // floats lie 128 apart, and 1.875e+09 falls exactly between 1874999936 and 1875000064; the tie
  // goes to the even significand, which is the latter, so the short form is enough.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {1875000064.0f, "1.875e+09"},
      {16777216.0f, "16777216"},
      {123456.7f, "123456.7"},
      {1e-45f, "1e-45"},
      {0.0f, "0"},
      {-0.0f, "-0.0"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(WriteRecord(OneFloat{value}), std::string(R"({"v":)") + text + "}") << text;
  }
}

TEST(Record, EveryFloatReadsBackBitForBit) {
  // The fixed seed makes a failure repeatable. Drawing bit patterns instead of values covers both
  // signs and all magnitudes, subnormals included.
  std::mt19937 random(20240611);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaNs have no JSON number, so they cannot make the round trip.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack(value)), std::bit_cast<std::uint32_t>(value))
        << WriteRecord(OneFloat{value});
  }
}

TEST(Record, NonFiniteFloatsWriteValidJson) {
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(WriteRecord(OneFloat{value}), R"({"v":null})");
  }
}

TEST(Record, ReadsByNameIgnoringUnknownKeysAndKeepingDefaultsForMissingOnes) {
  // "zName" is null and keeps "none" just as a missing key would, "coins" takes an integer for a
  // float, and the five cards replace the three default ones.
  const auto read = ReadRecord<Sample>(
      R"({"extra":{"deep":[1,2]},"Alvl":12,"coins":5,"cards":[4,5,6,7,8],"zName":null,"other":"x"})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->lvl, 12);
  EXPECT_EQ(read->coins, 5.0f);
  EXPECT_EQ(read->cards, (std::vector<std::int32_t>{4, 5, 6, 7, 8}));  // as long as the text says
  EXPECT_EQ(read->name, "none");
  EXPECT_EQ(read->big, 0);
  EXPECT_FALSE(read->flag);
  EXPECT_TRUE(read->rates.empty());
}

TEST(Record, ValuesOfTheWrongTypeOrRangeKeepTheirDefaultsAndAreReported) {
  struct Case {
    const char* text;
    const char* key;
  };
  // The range cases sit just past the limit: 2147483648 is one above the int32_t maximum and 256
  // one above that of uint8_t. 18446744073709551615 fits only an unsigned 64-bit integer.
  const Case cases[] = {
      {R"({"Alvl":2147483648})", "Alvl"}, {R"({"Alvl":1.5})", "Alvl"},
      {R"({"Alvl":"3"})", "Alvl"},        {R"({"flag":1})", "flag"},
      {R"({"zName":5})", "zName"},        {R"({"quantities":[256]})", "quantities"},
      {R"({"cards":[1,"x"]})", "cards"},  {R"({"big":18446744073709551615})", "big"},
      {R"({"coins":true})", "coins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    const auto read = ReadRecord<Sample>(c.text, &problem);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(problem, std::string("wrong type for ") + c.key);
    // Comparing whole records shows that nothing else changed either. For [1,"x"] the cards stay
    // three zeros, so the valid 1 is not kept.
    EXPECT_EQ(WriteRecord(*read), WriteRecord(Sample{}));
  }
}

TEST(Record, NullAndNonObjectsAreNoRecord) {
  struct Case {
    const char* text;
    bool problem;
  };
  // A bare null, even with whitespace around it, means there is no record and is not a problem.
  // Empty, cut-off or non-object text gives no record as well, but says why.
  const Case cases[] = {{"null", false},      {" null \r\n", false}, {"", true},
                        {"{\"Alvl\":", true}, {"[]", true},          {"\"text\"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_FALSE(ReadRecord<Sample>(c.text, &problem).has_value());
    EXPECT_EQ(!problem.empty(), c.problem);
  }
}

TEST(Record, LargeIntegersStayExact) {
  // 9007199254740993 would come back as 9007199254740992 if it passed through a double, so
  // integers must be written and parsed as integers. The last two values are the ends of the
  // range.
  for (std::int64_t value :
       {std::int64_t{1875000064}, std::int64_t{9007199254740993}, std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min()}) {
    Sample sample;
    sample.big = value;
    EXPECT_EQ(ReadRecord<Sample>(WriteRecord(sample))->big, value);
  }
}

}  // namespace
}  // namespace hatchery
