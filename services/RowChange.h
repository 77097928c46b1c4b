#pragma once
#include <string>
#include <vector>

namespace hatchery::services {

// One change to the stored rows, kept so that the in-memory copy can follow a commit.
struct RowChange {
  enum class Kind { Put, Erase, EraseRange };
  Kind kind;
  std::string key;
  std::string text;  // Put: the row's JSON; EraseRange: the end of the range
};

using RowChanges = std::vector<RowChange>;

}  // namespace hatchery::services
