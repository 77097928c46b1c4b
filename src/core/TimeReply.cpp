#include "core/TimeReply.h"

#include <charconv>
#include <cstdint>

namespace hatchery::TimeReply {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

int ParseIntOrZero(std::string_view part) {
  while (!part.empty() && IsSpace(part.front())) part.remove_prefix(1);
  while (!part.empty() && IsSpace(part.back())) part.remove_suffix(1);
  bool negative = false;
  if (!part.empty() && (part.front() == '+' || part.front() == '-')) {
    negative = part.front() == '-';
    part.remove_prefix(1);
  }
  if (part.empty() || part.front() < '0' || part.front() > '9') return 0;
  // Parsed with its sign so that the lowest int is in range.
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), magnitude);
  if (error != std::errc() || end != part.data() + part.size()) return 0;
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<int>(value);
}

}  // namespace hatchery::TimeReply
