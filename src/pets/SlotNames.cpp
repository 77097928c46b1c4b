/*
 * Serves object names from four tables, each built on the first call of its function and then
 * kept, so the returned views stay valid while the program runs.
 */
#include "pets/SlotNames.h"

#include <array>
#include <string>

#include "pets/Pets.h"

namespace hatchery::SlotNames {

namespace {
using Table = std::array<std::string, Pets::kEntries>;

Table Build(std::string_view prefix) {
  Table t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::string(prefix) + std::to_string(i);
  return t;
}

// An index outside the table throws std::out_of_range; a negative one becomes a huge unsigned
// value and throws too.
std::string_view Get(const Table& t, int index) { return t.at(static_cast<std::size_t>(index)); }
}  // namespace

std::string_view Pets(int slot) {
  static const Table names = Build("Pets");
  return Get(names, slot);
}
std::string_view Slot(int slot) {
  static const Table names = Build("Slot");
  return Get(names, slot);
}
std::string_view TxAddCoins(int slot) {
  static const Table names = Build("TxAddCoins");
  return Get(names, slot);
}
std::string_view PetPlaying(int place) {
  static const Table names = Build("PetPlaying");
  return Get(names, place);
}

}  // namespace hatchery::SlotNames
