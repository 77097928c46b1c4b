/*
 * Turns the texts that Get returns into flags, numbers and positions in a list. Each reader
 * accepts only a text that fits completely and otherwise goes through Unreadable, which logs and
 * hands back the caller's fallback. A key without a value arrives as an empty text and normally
 * takes that path too. Nothing is cached but the warnings given, so a changed setting shows at the
 * next read.
 */
#include "platform/system/SettingValues.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Configuration.h"

namespace hatchery::Configuration {
namespace {

// The unreadable values already reported, so a value read at every load warns once.
struct Warned {
  static inline std::set<std::string> values;
  static void ResetStatics() { values.clear(); }
};
HATCHERY_RESET_STATICS(Warned);

template <class T>
T Unreadable(std::string_view key, const std::string& value, T fallback) {
  // The insertion succeeds only the first time for a pair of key and value, so another bad value
  // for the same key warns again.
  if (Warned::values.insert(std::string(key) + "=" + value).second)
    Log::Warning("settings: " + std::string(key) + " cannot be \"" + value + "\"; using the default");
  return fallback;
}

template <class T>
bool Parse(const std::string& text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must use up the whole text: "5s" stops before the "s" and is refused, as are "" and
  // " 5".
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool Flag(std::string_view key, bool fallback) {
  const std::string value = Get(key);
  if (value == "true") return true;
  if (value == "false") return false;
  return Unreadable(key, value, fallback);
}

float Seconds(std::string_view key, float fallback) {
  const std::string value = Get(key);
  float seconds = 0;
  // The parser also reads "inf" and "nan" as numbers, so they are turned away here.
  if (Parse(value, seconds) && std::isfinite(seconds) && seconds >= 0) return seconds;
  return Unreadable(key, value, fallback);
}

int Count(std::string_view key, int fallback) {
  const std::string value = Get(key);
  int count = 0;
  // "2.5" fails because parsing stops at the point, and "-1" because it is below 0.
  if (Parse(value, count) && count >= 0) return count;
  return Unreadable(key, value, fallback);
}

// Counts from 0: the value "b" among "a", "b" gives 1. The fallback is returned as given, so it
// need not be a valid position.
int Choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback) {
  const std::string value = Get(key);
  int index = 0;
  for (std::string_view choice : choices) {
    if (value == choice) return index;
    ++index;
  }
  return Unreadable(key, value, fallback);
}

}  // namespace hatchery::Configuration
