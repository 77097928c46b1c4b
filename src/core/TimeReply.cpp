/*
 * Cuts the reply into views without copying, so the parts and a Stamp's date are valid only while
 * the reply's text lives. ReadStamp rejects a time part that is no integer, whereas ParseIntOrZero
 * turns it into 0.
 */
#include "core/TimeReply.h"

#include "platform/text/NumberText.h"

namespace hatchery::TimeReply {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      // The rest is added even when empty, so the result has at least one part; "a/" gives "a" and
      // "".
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

int ParseIntOrZero(std::string_view part) { return NumberText::ParseInt(part).value_or(0); }

std::string Stamp::TimeText() const {
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

std::optional<Stamp> ReadStamp(std::string_view reply) {
  const std::vector<std::string_view> halves = Split(reply, '/');
  // Further parts are ignored here and after the seconds, and no range is checked: an hour of 25
  // is accepted.
  if (halves.size() < 2) return std::nullopt;
  const std::vector<std::string_view> time = Split(halves[1], ':');
  if (time.size() < 3) return std::nullopt;
  const std::optional<int> h = NumberText::ParseInt(time[0]);
  const std::optional<int> m = NumberText::ParseInt(time[1]);
  const std::optional<int> s = NumberText::ParseInt(time[2]);
  if (!h || !m || !s) return std::nullopt;
  return Stamp{halves[0], *h, *m, *s};
}

}  // namespace hatchery::TimeReply
