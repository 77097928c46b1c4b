#include "core/TimeReply.h"

#include "platform/text/NumberParse.h"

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

int ParseIntOrZero(std::string_view part) { return NumberParse::Int(part).value_or(0); }

}  // namespace hatchery::TimeReply
