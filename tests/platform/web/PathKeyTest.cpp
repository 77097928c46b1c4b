/*
 * Compares PathKey's output with a table of raw keys and their expected escaped forms.
 */
#include <gtest/gtest.h>

#include "platform/web/PathKey.h"

namespace hatchery {
namespace {

TEST(PathKey, EncodesEverythingOutsideTheUnreservedSet) {
  // A percent sign is escaped again, so "%2F" stays distinct from "/". Dots are escaped when they
  // are the whole key, since URLs treat "." and ".." as path steps.
  const std::pair<const char*, const char*> cases[] = {
      {"player1", "player1"},
      {"a/b", "a%2Fb"},
      {"?", "%3F"},
      {"#", "%23"},
      {"%", "%25"},
      {"%2F", "%252F"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"a..b", "a..b"},
      {"a.b", "a.b"},
      {"-_~", "-_~"},
      {"a b", "a%20b"},
      {"+&=;:@", "%2B%26%3D%3B%3A%40"},
      {"\\", "%5C"},
      {"é", "%C3%A9"},
      {"", ""},
  };
  for (const auto& [key, encoded] : cases) EXPECT_EQ(PathKey(key), encoded) << key;
}

}  // namespace
}  // namespace hatchery
