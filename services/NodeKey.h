#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hatchery::services {

// Throws BadRequest when `key` cannot name a node: empty, "." or "..", invalid UTF-8 or a control
// character. The store relies on keys never holding control characters.
void checkNodeKey(std::string_view key);

// Reads one UTF-8 sequence at `at` and moves past it; returns the code point, or -1 when the bytes
// are not well-formed UTF-8 (overlong, surrogate, past U+10FFFF, cut short).
long nextCodePoint(std::string_view text, std::size_t& at);

// Decodes %XX escapes of one raw path segment; "+" stays "+". Throws BadRequest on a broken escape.
std::string percentDecode(std::string_view segment);

}  // namespace hatchery::services
