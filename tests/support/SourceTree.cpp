#include "support/SourceTree.h"

#include <fstream>

namespace hatchery::test {

std::filesystem::path SourceRoot() { return HATCHERY_SOURCE_DIR; }

namespace {
std::size_t HeadingLevel(const std::string& line) {
  std::size_t level = 0;
  while (level < line.size() && line[level] == '#') ++level;
  return level > 0 && level < line.size() && line[level] == ' ' ? level : 0;
}
}  // namespace

std::vector<std::string> ReadmeSection(const std::string& heading) {
  std::ifstream in(SourceRoot() / "README.md");
  std::vector<std::string> out;
  std::size_t level = 0;
  for (std::string line; std::getline(in, line);) {
    const std::size_t lineLevel = HeadingLevel(line);
    if (level == 0) {
      if (line == heading) level = lineLevel;
      continue;
    }
    if (lineLevel > 0 && lineLevel <= level) break;
    out.push_back(line);
  }
  return out;
}

}  // namespace hatchery::test
