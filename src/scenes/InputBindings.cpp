/*
 * Connects text entries to the calls a table names for them, and prints the same table as
 * markdown. WireInputs binds the calls of each row, hangs them on the entry's change event, then
 * searches the scene for entries the table left out.
 */
#include "scenes/InputBindings.h"

#include <set>
#include <stdexcept>

#include "platform/ui/InputField.h"

namespace hatchery::scenes {

void WireInputs(Scene& scene, const InputTable& table) {
  std::set<const InputField*> bound;
  for (const InputRow& row : table) {
    GameObject* control = scene.FindIncludingInactive(row.input);
    if (!control) throw MissingObjectError(row.input);
    InputField& field = control->RequireComponent<InputField>();
    // Compared by component, not by name, and the second row is refused before its calls are
    // added.
    if (!bound.insert(&field).second) throw std::logic_error("entry \"" + row.input + "\" has two rows");
    const BindContext where(scene, *control, -1);
    for (const Call& call : row.calls) {
      Action action = call.bind(where);
      field.onValueChanged.push_back([action = std::move(action)](const std::string&) { action(); });
    }
  }
  // An entry that calls nothing still needs a row, with an empty list.
  scene.ForEachObject([&](GameObject& o) {
    if (auto* field = o.GetComponent<InputField>(); field && !bound.contains(field))
      throw std::logic_error("entry \"" + o.name() + "\" has no row in the bindings table");
  });
}

std::vector<std::string> InputMarkdownLines(const InputTable& table) {
  std::vector<std::string> lines = {"| Entry | Calls when its text changes, in order |", "|---|---|"};
  for (const InputRow& row : table) {
    std::string calls;
    for (const Call& call : row.calls) calls += (calls.empty() ? "" : ", ") + call.text;
    lines.push_back("| \"" + row.input + "\" | " + (calls.empty() ? "nothing" : calls) + " |");
  }
  return lines;
}

}  // namespace hatchery::scenes
