#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hatchery::test {

// The repository the tests were built from.
std::filesystem::path SourceRoot();

// The lines of README.md under the heading that reads exactly `heading` (with its #s), up to the next
// heading of the same or a higher level. Empty when there is no such heading.
std::vector<std::string> ReadmeSection(const std::string& heading);

}  // namespace hatchery::test
