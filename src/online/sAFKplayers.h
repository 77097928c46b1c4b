#pragma once
#include <string>

namespace hatchery {

// An entry of the month lists of active players, stored at AFKplayers/<Y>-<M>/<name key>.json.
// Nothing sets its one key: the entry's presence under a month is the whole message.
struct sAFKplayers {
  std::string AFK;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("AFK", self.AFK);
  }
};

}  // namespace hatchery
