/*
 * Checks how records with std::array fields are written and read. An array is accepted only at its
 * exact length and with every element valid; otherwise the field keeps its default, the problem
 * names it and the other fields are still read. The last test covers writing into a buffer that is
 * used again and again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/web/Record.h"

namespace hatchery {
namespace {

struct Fixed {
  // Defaults other than zero let a test tell a field that was left alone from one that was
  // cleared.
  std::array<std::int32_t, 3> cards{7, 7, 7};
  std::array<float, 3> rates{};
  std::array<bool, 2> marks{};
  std::array<std::string, 2> names{"Unknow", "Unknow"};
  std::array<std::uint8_t, 2> quantities{};

  // Self is a template parameter so that one list of fields can serve both a const record being
  // written and a mutable one being read.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("cards", self.cards);
    field("rates", self.rates);
    field("marks", self.marks);
    field("names", self.names);
    field("quantities", self.quantities);
  }
};

TEST(RecordFixedLength, ArraysWriteInIndexOrderAndReadBackExactly) {
  Fixed fixed;
  fixed.cards = {1, -2, std::numeric_limits<std::int32_t>::min()};
  fixed.rates = {-0.0f, std::numeric_limits<float>::denorm_min(), 0.1f};
  fixed.marks = {true, false};
  fixed.names = {"Tree", "quote \" snow \u2603"};
  fixed.quantities = {0, 255};
  const std::string text = WriteRecord(fixed);
  // The snowman sits in an ordinary literal because a raw string would keep the escape as six
  // plain characters.
  EXPECT_EQ(text, R"({"cards":[1,-2,-2147483648],"rates":[-0.0,1e-45,0.1],"marks":[true,false],)"
                  R"("names":["Tree","quote \" snow )"
                  "\u2603"
                  R"("],"quantities":[0,255]})");
  const auto read = ReadRecord<Fixed>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(WriteRecord(*read), text);
  // -0.0 equals 0.0 in a comparison, so the sign is checked on its own.
  EXPECT_TRUE(std::signbit(read->rates[0]));
}

TEST(RecordFixedLength, AnArrayOfAnotherLengthIsTheWrongTypeAndKeepsTheField) {
  for (const char* cards : {"[1,2]", "[1,2,3,4]", "[]", "5"}) {
    SCOPED_TRACE(cards);
    std::string problem;
    const auto read =
        ReadRecord<Fixed>(std::string(R"({"cards":)") + cards + R"(,"marks":[true,true]})", &problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cards, (std::array<std::int32_t, 3>{7, 7, 7}));
    EXPECT_EQ(read->marks, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(problem, "wrong type for cards");
  }
  std::string problem;
  // 256 does not fit a uint8_t, and the valid 1 before it is dropped too, so the array is taken
  // whole or not at all.
  const auto read = ReadRecord<Fixed>(R"({"names":["a",null],"quantities":[1,256]})", &problem);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->names, (std::array<std::string, 2>{"a", ""})) << "a null element reads as the default";
  EXPECT_EQ(read->quantities, (std::array<std::uint8_t, 2>{0, 0})) << "no element is taken from a bad array";
  EXPECT_EQ(problem, "wrong type for quantities");
}

TEST(RecordFixedLength, WritingIntoAUsedBufferReplacesItsTextAndKeepsItsStorage) {
  Fixed fixed;
  std::string buffer = "left over from an earlier record";
  WriteRecord(fixed, buffer);
  EXPECT_EQ(buffer, WriteRecord(fixed));
  const char* storage = buffer.data();
  for (int round = 0; round < 3; ++round) {
    // The values 0 to 2 are one digit long like the 7 they replace, so the text keeps its length
    // and gives no reason to reallocate.
    fixed.cards[0] = round;
    WriteRecord(fixed, buffer);
    EXPECT_EQ(buffer, WriteRecord(fixed));
    EXPECT_EQ(buffer.data(), storage);
  }
}

}  // namespace
}  // namespace hatchery
