/*
 * Splits the configured comma-separated list and looks for each part anywhere in the name,
 * ignoring letter case and spaces around a part.
 */
#include "online/BannedNames.h"

#include <string>

#include "platform/system/Configuration.h"
#include "platform/text/LowerCase.h"

namespace hatchery {

bool HasBannedPart(std::string_view name) {
  const std::string lower = LowerCase(name);
  const std::string parts = Configuration::Get("BannedNameParts");
  std::size_t start = 0;
  while (start <= parts.size()) {
    std::size_t end = parts.find(',', start);
    if (end == std::string::npos) end = parts.size();
    std::string_view part = std::string_view(parts).substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // Empty parts, as in "ab,,cd", are skipped because an empty string is found in every name.
    if (!part.empty() && lower.find(LowerCase(part)) != std::string::npos) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace hatchery
