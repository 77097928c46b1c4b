/*
 * Checks that Make turns a password into a self-describing text and that Matches accepts only the
 * password it was made from. The salt travels inside that text, so two hashes of one password
 * differ and both still match.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/security/PasswordHash.h"

namespace hatchery {
namespace {

TEST(PasswordHash, AFreshSaltEachTimeAndOnlyTheSamePasswordMatches) {
  const auto first = PasswordHash::Make("correct horse");
  const auto second = PasswordHash::Make("correct horse");
  ASSERT_TRUE(first && second);
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(first->rfind("$argon2id$v=19$m=", 0), 0u) << *first;
  EXPECT_NE(*first, *second) << "each hash has its own salt";
  EXPECT_EQ(first->find("correct horse"), std::string::npos);
  EXPECT_TRUE(PasswordHash::Matches(*first, "correct horse"));
  EXPECT_TRUE(PasswordHash::Matches(*second, "correct horse"));
  EXPECT_FALSE(PasswordHash::Matches(*first, "Correct horse"));
  EXPECT_FALSE(PasswordHash::Matches(*first, ""));

  const auto empty = PasswordHash::Make("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(PasswordHash::Matches(*empty, ""));
  EXPECT_FALSE(PasswordHash::Matches(*empty, "x"));
}

TEST(PasswordHash, AnEmptyOrMalformedStoredTextMatchesNothing) {
  const std::string good = *PasswordHash::Make("pw");
  // The case with an embedded zero byte starts with a complete valid hash: code that read it as a
  // C string would stop there and accept it, so the full length has to count.
  const std::string cases[] = {"",
                               "pw",
                               "$argon2id$",
                               good.substr(0, good.size() - 4),
                               good + std::string(1, '\0') + "tail",
                               good + std::string(200, 'A')};
  for (const std::string& stored : cases) {
    SCOPED_TRACE(stored);
    EXPECT_FALSE(PasswordHash::Matches(stored, "pw"));
    EXPECT_FALSE(PasswordHash::Matches(stored, ""));
  }
}

}  // namespace
}  // namespace hatchery
