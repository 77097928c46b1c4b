#pragma once
#include <cstdint>

namespace hatchery {

// The guest counter, as stored at NextID.json: the number of the last guest handed out.
struct GameData {
  std::int64_t NextID = 0;

  GameData() = default;
  explicit GameData(std::int64_t nextId) : NextID(nextId) {}

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("NextID", self.NextID);
  }
};

}  // namespace hatchery
