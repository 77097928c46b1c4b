/*
 * Builds the segment in one pass over the bytes, copying an unreserved byte as it is and writing a
 * percent escape for the rest.
 */
#include "platform/web/PathKey.h"

#include <algorithm>

namespace hatchery {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendEncoded(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

}  // namespace

std::string PathKey(std::string_view key) {
  // A key of dots loses the pass that dots have elsewhere: ".." becomes "%2E%2E", while "a.b"
  // stays as it is.
  const bool onlyDots = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c == '.'; });
  std::string out;
  out.reserve(key.size() * 3);
  for (char raw : key) {
    const auto c = static_cast<unsigned char>(raw);
    if (IsUnreserved(c) && !onlyDots) {
      out += raw;
    } else {
      AppendEncoded(out, c);
    }
  }
  return out;
}

}  // namespace hatchery
