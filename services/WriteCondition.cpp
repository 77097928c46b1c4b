#include "WriteCondition.h"

namespace hatchery::services {
namespace {

// Whether a list of tags ("*", or quoted tags between commas) names the current one. Weak tags
// ("W/...") never match: these comparisons are strong.
bool listNames(std::string_view list, const std::optional<std::string>& tag) {
  constexpr std::string_view space = " \t";
  for (;;) {
    const std::size_t start = list.find_first_not_of(space);
    if (start == std::string_view::npos) return false;
    list.remove_prefix(start);
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    item = item.substr(0, item.find_last_not_of(space) + 1);
    if (tag && (item == "*" || item == *tag)) return true;
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

bool conditionHolds(const WriteCondition& condition, const std::optional<std::string>& tag) {
  if (condition.ifMatch && !listNames(*condition.ifMatch, tag)) return false;
  if (condition.ifNoneMatch && listNames(*condition.ifNoneMatch, tag)) return false;
  return true;
}

}  // namespace hatchery::services
