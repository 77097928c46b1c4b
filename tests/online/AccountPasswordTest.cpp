/*
 * Checks that a stored hash accepts its password in other letter cases, refuses near misses and
 * shows none of the password's text.
 */
#include <gtest/gtest.h>

#include "online/AccountPassword.h"

namespace hatchery {
namespace {

TEST(AccountPassword, PasswordsMatchWithoutRegardToLetterCase) {
  const auto hash = AccountPassword::Hash("PassWord9");
  ASSERT_TRUE(hash);
  // The searched text leaves out the first letter, so it would be found in both "PassWord9" and
  // "passWord9".
  EXPECT_EQ(hash->find("assWord"), std::string::npos);
  EXPECT_EQ(hash->find("assword"), std::string::npos);
  for (const char* entered : {"PassWord9", "password9", "PASSWORD9"})
    EXPECT_TRUE(AccountPassword::Matches(*hash, entered)) << entered;
  for (const char* entered : {"passw0rd9", "password", "password9 ", ""})
    EXPECT_FALSE(AccountPassword::Matches(*hash, entered)) << entered;
  EXPECT_FALSE(AccountPassword::Matches("", "password9")) << "an account without a hash takes no password";
}

}  // namespace
}  // namespace hatchery
