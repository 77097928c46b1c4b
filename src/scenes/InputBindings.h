#pragma once
#include <string>
#include <vector>

#include "scenes/Bindings.h"

// What the scene's text entries call while the player types, as data beside the buttons' table: a row
// names an entry and the calls each change of its text makes, in order. Every entry of the scene must
// have one row, and every target is found while the scene is wired.
namespace hatchery::scenes {

struct InputRow {
  std::string input;
  std::vector<Call> calls;
};
using InputTable = std::vector<InputRow>;

void WireInputs(Scene& scene, const InputTable& table);

// The table as the README shows it.
std::vector<std::string> InputMarkdownLines(const InputTable& table);

}  // namespace hatchery::scenes
