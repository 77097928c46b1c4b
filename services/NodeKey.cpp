/*
 * Turns raw path segments into keys and checks that a key may name a node. Decoding works on bytes
 * and can yield any value, so the check has to run on the decoded key.
 */
#include "NodeKey.h"

#include "BadRequest.h"

namespace hatchery::services {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

// Reads one UTF-8 character and moves `at` past the bytes it used; returns -1 when they are
// malformed. `at` must be inside the text. For example, C3 A9 gives (3 << 6) | 0x29 = 0xE9.
long nextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  long code = 0;
  long minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
    minimum = 0x10000;
  } else
    return -1;
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size()) return -1;
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return -1;
    code = (code << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past Unicode's end. C0 AF would decode to 0x2F,
  // below the two-byte minimum of 0x80, so one character cannot have two spellings.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  return code;
}

void checkNodeKey(std::string_view key) {
  if (key.empty()) throw BadRequest("empty key in path");
  if (key == "." || key == "..") throw BadRequest("key \".\" or \"..\" in path");
  for (size_t at = 0; at < key.size();) {
    const long code = nextCodePoint(key, at);
    if (code < 0) throw BadRequest("key is not valid UTF-8");
    if (isControl(static_cast<char32_t>(code))) throw BadRequest("key holds a control character");
  }
}

std::string percentDecode(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] != '%') {
      out += segment[i];
      continue;
    }
    // Both digits must lie inside the segment: "%4" fails here, while "%41" gives 4 * 16 + 1 = 65,
    // "A".
    const int high = i + 2 < segment.size() ? hexValue(segment[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(segment[i + 2]) : -1;
    if (low < 0) throw BadRequest("broken percent escape in path");
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace hatchery::services
