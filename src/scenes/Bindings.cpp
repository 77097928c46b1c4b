/*
 * Turns binding rows into button listeners in two stages: targets are looked up while the scene is
 * wired, and the resulting actions run at each click. `WireRow` collects the buttons it has served
 * in a set, which exposes a button with two rows and lets `RequireRows` find one with none. Calls
 * must be appended to the table before `Wire`, because the listeners keep the actions bound at
 * that moment. The text of each call serves both the markdown table and the watcher.
 */
#include "scenes/Bindings.h"

#include <set>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "scenes/OverlayPanelRoot.h"

namespace hatchery::scenes {

namespace {

// One watcher is shared by all listeners; while it is empty it tests false and clicks skip it.
BindingWatcher& Watcher() {
  static BindingWatcher watcher;
  return watcher;
}

// Visits the whole scene instead of stopping at the first match, so that a duplicate name throws
// rather than picking one object by chance.
GameObject& TheOneNamed(Scene& scene, std::string_view name) {
  GameObject* found = nullptr;
  int count = 0;
  scene.ForEachObject([&](GameObject& o) {
    if (o.name() != name) return;
    found = &o;
    ++count;
  });
  if (count == 0) throw MissingObjectError(std::string(name));
  if (count > 1)
    throw std::logic_error(std::to_string(count) + " scene objects are named \"" + std::string(name) + "\"");
  return *found;
}

// A call that needs only one object of the scene.
Call OnObject(std::string text, std::string object, std::function<Action(GameObject&)> make) {
  // The lookup waits inside `bind`, so a table can be built before its scene exists.
  return Call{std::move(text), [object = std::move(object), make = std::move(make)](
                                   const BindContext& where) { return make(where.Object(object)); }};
}

void WireRow(Scene& scene, const Row& row, std::set<const Button*>& bound) {
  for (std::size_t i = 0; i < row.controls.names.size(); ++i) {
    const std::string& name = row.controls.names[i];
    GameObject& control = TheOneNamed(scene, name);
    Button& button = control.RequireComponent<Button>();
    // `insert` reports false for a button already in the set, which catches a control listed
    // twice, even in different sections when the whole table is wired.
    if (!bound.insert(&button).second) throw std::logic_error("control \"" + name + "\" has two rows");
    // In a numbered family the position is the number, so "Slot7" gets 7; other controls get -1.
    const BindContext where(scene, control, row.controls.numbered ? static_cast<int>(i) : -1);
    for (const Call& call : row.calls) {
      // Binding here makes a missing target throw during wiring instead of at the first click.
      Action action = call.bind(where);
      button.AddListener([name, text = call.text, action = std::move(action)] {
        // Checked at each click, so a watcher set after wiring still sees the calls.
        if (Watcher()) Watcher()(name, text);
        action();
      });
    }
  }
}

// Checks the object itself and then all its descendants, so it must run after the rows are wired.
void RequireRows(GameObject& under, const std::set<const Button*>& bound) {
  if (auto* button = under.GetComponent<Button>(); button && !bound.contains(button))
    throw std::logic_error("control \"" + under.name() + "\" has no row in the bindings table");
  for (auto& child : under.children()) RequireRows(*child, bound);
}

void WireRows(Scene& scene, const Section& section, std::set<const Button*>& bound) {
  for (const Row& row : section.rows) WireRow(scene, row, bound);
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string ControlsCell(const Controls& controls) {
  if (controls.names.empty()) return "(no control)";
  if (controls.numbered) return Quoted(controls.names.front()) + " … " + Quoted(controls.names.back());
  std::string cell;
  for (const std::string& name : controls.names) cell += (cell.empty() ? "" : ", ") + Quoted(name);
  return cell;
}

}  // namespace

GameObject& BindContext::Object(std::string_view name) const { return TheOneNamed(scene_, name); }

Call Show(std::string object) {
  // The action holds a reference, so the object must outlive the button's listener.
  return OnObject("shows " + Quoted(object), object,
                  [](GameObject& o) -> Action { return [&o] { o.SetActive(true); }; });
}

Call Hide(std::string object) {
  return OnObject("hides " + Quoted(object), object,
                  [](GameObject& o) -> Action { return [&o] { o.SetActive(false); }; });
}

Call ShowPanel(std::string panel) {
  return Call{"shows " + Quoted(panel) + " and hides the other panels",
              [panel](const BindContext& where) -> Action {
                GameObject* shown = &where.Object(panel);
                // The list is taken once at wiring; a panel added to the scene later would not be
                // hidden.
                std::vector<GameObject*> panels = where.ObjectsWith<OverlayPanelRoot>();
                return [shown, panels] {
                  for (GameObject* p : panels)
                    if (p != shown) p->SetActive(false);
                  shown->SetActive(true);
                };
              }};
}

Call WhileShown(std::string object, Call call, Call otherwise) {
  return Call{call.text + " while " + Quoted(object) + " is on show, else " + otherwise.text,
              [object, call, otherwise](const BindContext& where) -> Action {
                GameObject* watched = &where.Object(object);
                // Both calls are bound whichever is used later, so the targets of both must exist.
                return [watched, shown = call.bind(where), hidden = otherwise.bind(where)] {
                  // An active object under a hidden parent counts as not shown.
                  if (watched->activeInHierarchy())
                    shown();
                  else
                    hidden();
                };
              }};
}

Call OnlyWhileShown(std::string object, Call call) {
  return Call{call.text + ", only while " + Quoted(object) + " is on show",
              [object, call](const BindContext& where) -> Action {
                GameObject* watched = &where.Object(object);
                return [watched, shown = call.bind(where)] {
                  if (watched->activeInHierarchy()) shown();
                };
              }};
}

Call OnlyIf(std::string condition, std::function<bool()> holds, Call call) {
  return Call{call.text + ", only while " + condition, [holds, call](const BindContext& where) -> Action {
                // The condition is asked at each click, but the call's targets must exist even if
                // it never holds.
                return [holds, action = call.bind(where)] {
                  if (holds()) action();
                };
              }};
}

Controls Controls::Numbered(const std::string& prefix, int count) {
  Controls controls{};
  // `Numbered("Slot", 3)` gives "Slot0", "Slot1" and "Slot2"; `WireRow` relies on this count from
  // 0.
  for (int i = 0; i < count; ++i) controls.names.push_back(prefix + std::to_string(i));
  controls.numbered = true;
  return controls;
}

Row NoControl(const Call& call, const std::string& why) {
  // The null `bind` is never called, since `WireRow` reaches calls only through a control name and
  // this row has none.
  return Row{Controls{}, {Call{call.text + ": " + why, nullptr}}};
}

void AppendCall(BindingTable& table, std::string_view control, Call call) {
  for (Section& section : table)
    for (Row& row : section.rows)
      for (const std::string& name : row.controls.names)
        if (name == control) {
          // Moving the call is sound only because the search returns at once, at the first row
          // that has the name.
          row.calls.push_back(std::move(call));
          return;
        }
  throw std::logic_error("control \"" + std::string(control) + "\" has no row in the bindings table");
}

void Wire(Scene& scene, const Section& section) {
  std::set<const Button*> bound;
  WireRows(scene, section, bound);
  // Covers only this section's root, so buttons elsewhere in the scene may still lack rows.
  RequireRows(TheOneNamed(scene, section.root), bound);
}

void Wire(Scene& scene, const BindingTable& table) {
  std::set<const Button*> bound;
  for (const Section& section : table) WireRows(scene, section, bound);
  // The result is dropped on purpose: the lookup is made for its error when a root is missing or
  // its name is not unique.
  for (const Section& section : table) TheOneNamed(scene, section.root);
  // Runs after all sections are wired, because a button's row may stand in any of them.
  for (auto& root : scene.roots()) RequireRows(*root, bound);
}

std::vector<std::string> MarkdownLines(const BindingTable& table) {
  std::vector<std::string> lines = {"| Control | Calls, in order |", "|---|---|"};
  for (const Section& section : table)
    for (const Row& row : section.rows) {
      std::string calls;
      // Two calls "a" and "b" join as "a, b", in the order a click makes them.
      for (const Call& call : row.calls) calls += (calls.empty() ? "" : ", ") + call.text;
      lines.push_back("| " + ControlsCell(row.controls) + " | " + calls + " |");
    }
  return lines;
}

// Replaces the previous watcher; passing an empty one ends the watching.
void WatchBindings(BindingWatcher watcher) { Watcher() = std::move(watcher); }

}  // namespace hatchery::scenes
