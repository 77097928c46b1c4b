// The folders of src/ include each other in one direction only, as the README's developer notes
// give it; the few sources that reach up are named there, each with the game rule that makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/SourceTree.h"

namespace hatchery {
namespace {

namespace fs = std::filesystem;

// The rules as read from the README, so that text and sources are held against each other. A
// folder's position in order is its rank, with 0 at the top.
struct Documented {
  std::vector<std::string> order;                        // top to bottom
  std::set<std::pair<std::string, std::string>> upward;  // source file, included header
};

// Takes two kinds of line from the section: the one that begins with the top-down phrase gives the
// backquoted folder names in order, and list items give the allowed upward includes. Other lines
// are ignored.
Documented ReadDocumented() {
  Documented d;
  const std::regex name("`([a-z]+)`");
  const std::regex edge("^- `([^`]+)` includes `([^`]+)`");
  for (const std::string& line : test::ReadmeSection("### Folder order")) {
    std::smatch m;
    if (line.rfind("From the top down:", 0) == 0) {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), name); it != std::sregex_iterator(); ++it)
        d.order.push_back((*it)[1]);
    } else if (std::regex_search(line, m, edge)) {
      d.upward.insert({m[1], m[2]});
    }
  }
  return d;
}

struct Include {
  std::string file;    // relative to src/
  std::string header;  // as written
};

std::vector<Include> ProjectIncludes(const fs::path& src) {
  std::vector<Include> out;
  // Matches quoted includes that begin with a lower-case folder, such as "pets/Pets.h". System
  // headers and names without a folder are passed over.
  const std::regex include("^#include \"([a-z]+/[^\"]+)\"");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, include))
        out.push_back({fs::relative(entry.path(), src).string(), m[1]});
    }
  }
  return out;
}

// "eggs/HatchEffect.h" gives "eggs". A path without a slash comes back whole, because substr then
// takes everything.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

TEST(FolderOrderTest, FoldersIncludeOnlyDownwardsSaveTheNamedGameRules) {
  const fs::path src = test::SourceRoot() / "src";
  const Documented doc = ReadDocumented();
  ASSERT_FALSE(doc.order.empty()) << "README: no \"From the top down:\" line under \"### Folder order\"";
  // A folder that is not listed gets the length of the list, a rank below all the others.
  auto rank = [&](const std::string& folder) {
    return std::find(doc.order.begin(), doc.order.end(), folder) - doc.order.begin();
  };
  // Each folder needs a place, since includes of an unlisted one would count as downward and pass
  // unnoticed.
  for (const auto& entry : fs::directory_iterator(src)) {
    if (!entry.is_directory()) continue;
    EXPECT_LT(rank(entry.path().filename().string()), std::ssize(doc.order))
        << "src/" << entry.path().filename().string() << " has no place in the README's folder order";
  }

  std::set<std::pair<std::string, std::string>> seenUpward;
  for (const Include& inc : ProjectIncludes(src)) {
    const std::string from = FolderOf(inc.file), to = FolderOf(inc.header);
    // Ranks grow downwards, so a smaller rank for the target means an upward include. Equal ranks,
    // within one folder, pass, and so do targets that are no folder of src.
    if (!fs::is_directory(src / to) || rank(to) >= rank(from)) continue;
    const bool named = doc.upward.contains({inc.file, inc.header});
    const bool isHeader = inc.file.ends_with(".h");
    // Being named in the README excuses a source file but not a header.
    EXPECT_TRUE(named && !isHeader) << inc.file << " includes " << inc.header << ", a folder above it"
                                    << (isHeader ? " (a header never may)" : "");
    if (named) seenUpward.insert({inc.file, inc.header});
  }
  // The reverse check: an exception that no include uses any more has to leave the README.
  for (const auto& [file, header] : doc.upward)
    EXPECT_TRUE(seenUpward.contains({file, header}))
        << "README names " << file << " -> " << header << ", which the sources no longer have";
}

}  // namespace
}  // namespace hatchery
