#include "platform/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace hatchery::NumberParse {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text without its surrounding white space and sign; false for a text with no digit after them.
bool Unsigned(std::string_view& text, bool& negative) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

}  // namespace

std::optional<int> Int(std::string_view text) {
  bool negative = false;
  if (!Unsigned(text, negative) || text.front() == '.') return std::nullopt;
  // Parsed with its sign so that the lowest int is in range.
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> Float(std::string_view text) {
  bool negative = false;
  if (!Unsigned(text, negative)) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace hatchery::NumberParse
