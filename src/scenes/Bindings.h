#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

// What the scene's controls call, as data: rows of a control (or a numbered family of controls) and
// the calls its click makes, in order. The scene is wired from the rows and the README's binding
// table is checked against them. Every target is found while the scene is wired: a missing control,
// object or component is an error of the scene's build, not a skipped call.
namespace hatchery::scenes {

// What one call does once its targets are found.
using Action = std::function<void()>;

// Where a call finds its targets: the built scene and the control being wired.
class BindContext {
 public:
  BindContext(Scene& scene, GameObject& control, int index)
      : scene_(scene), control_(control), index_(index) {}
  GameObject& control() const { return control_; }
  // The control's number in its numbered family, else -1.
  int index() const { return index_; }
  // The one object of that name, shown or hidden.
  GameObject& Object(std::string_view name) const;
  // The T on the named object; without a name, the T on the control, else the one T in the scene.
  template <class T>
  T& Target(std::string_view on) const;
  // Every object with a T, in scene order.
  template <class T>
  std::vector<GameObject*> ObjectsWith() const;

 private:
  Scene& scene_;
  GameObject& control_;
  int index_;
};

struct Call {
  std::string text;  // as the README's table shows it
  std::function<Action(const BindContext&)> bind;
};

// A method of a component (or a static one of its class), named once for both the code and the text:
// HATCHERY_METHOD(ButtTrash, resett). A method that takes the control's number, a text or a number says
// so with WithIndex(), With("shiny") or With(4); On("GlobalText") names the object whose component is
// meant.
template <class Method>
class MethodCall {
 public:
  MethodCall(std::string text, Method method) : text_(std::move(text)), method_(method) {}
  MethodCall On(std::string object) const;
  operator Call() const;  // implicit: a plain call stands where a Call is expected
  Call WithIndex() const;
  Call With(std::string argument) const;
  Call With(int argument) const;

 private:
  template <class ArgumentsOf>
  Call Make(std::string text, ArgumentsOf argumentsOf) const;
  std::string text_;
  Method method_;
  std::string on_;
};
#define HATCHERY_METHOD(Class, method) ::hatchery::scenes::MethodCall(#Class "." #method, &Class::method)

// Scene steps.
Call Show(std::string object);
Call Hide(std::string object);
// Shows one panel over the world and hides the other panels.
Call ShowPanel(std::string panel);
// The first call while the object is on show (active in the hierarchy), else the second.
Call WhileShown(std::string object, Call call, Call otherwise);
Call OnlyWhileShown(std::string object, Call call);
// The call only while a condition of the game's state holds at the click; `condition` says it in words.
Call OnlyIf(std::string condition, std::function<bool()> holds, Call call);

// The controls of a row: names, or a numbered family "Slot0" ... "Slot99".
struct Controls {
  Controls(std::initializer_list<std::string> names) : names(names) {}
  static Controls Numbered(const std::string& prefix, int count);
  std::vector<std::string> names;
  bool numbered = false;
};

struct Row {
  Controls controls;
  std::vector<Call> calls;
};

// The rows of the controls under one object of the scene (a panel, a bar).
struct Section {
  std::string root;
  std::vector<Row> rows;
};
using BindingTable = std::vector<Section>;

// A row with no control: an operation that needs none, and why. The README's table shows it.
Row NoControl(const Call& call, const std::string& why);

// Adds a call at the end of the row of a control (for a numbered family, of the whole family's row),
// for a part of the scene that reacts to controls of the others. A control without a row is an error.
void AppendCall(BindingTable& table, std::string_view control, Call call);

// Adds each row's calls to its controls' buttons, one handler per call, so a failing call does not
// stop the calls after it. Every button under the section's root must have a row.
void Wire(Scene& scene, const Section& section);
// Every section; every button of the scene must have a row, in whichever section its row is.
void Wire(Scene& scene, const BindingTable& table);

// The table as the README shows it: a markdown table, one line per row.
std::vector<std::string> MarkdownLines(const BindingTable& table);

// For tests: sees every call of a wired control just before it runs.
using BindingWatcher = std::function<void(const std::string& control, const std::string& call)>;
void WatchBindings(BindingWatcher watcher);

// Templates.

template <class T>
T& BindContext::Target(std::string_view on) const {
  if (!on.empty()) return Object(on).RequireComponent<T>();
  if (T* own = control_.GetComponent<T>()) return *own;
  std::vector<GameObject*> all = ObjectsWith<T>();
  if (all.size() != 1)
    throw MissingObjectError(control_.name() + " (binding: " + std::to_string(all.size()) +
                             " objects carry the component it calls; name one)");
  return *all.front()->GetComponent<T>();
}

template <class T>
std::vector<GameObject*> BindContext::ObjectsWith() const {
  std::vector<GameObject*> out;
  scene_.ForEachObject([&](GameObject& o) {
    if (o.GetComponent<T>()) out.push_back(&o);
  });
  return out;
}

namespace detail {
template <class M>
struct MethodOf;
template <class C, class... A>
struct MethodOf<void (C::*)(A...)> {
  using Class = C;
  static constexpr bool isStatic = false;
};
template <class... A>
struct MethodOf<void (*)(A...)> {
  using Class = void;
  static constexpr bool isStatic = true;
};
}  // namespace detail

template <class Method>
MethodCall<Method> MethodCall<Method>::On(std::string object) const {
  MethodCall copy = *this;
  copy.on_ = std::move(object);
  return copy;
}

template <class Method>
template <class ArgumentsOf>
Call MethodCall<Method>::Make(std::string text, ArgumentsOf argumentsOf) const {
  if (!on_.empty()) text += " of \"" + on_ + "\"";
  return Call{std::move(text), [method = method_, on = on_, argumentsOf](const BindContext& where) -> Action {
                auto arguments = argumentsOf(where);
                if constexpr (detail::MethodOf<Method>::isStatic) {
                  return [method, arguments] { std::apply(method, arguments); };
                } else {
                  auto* target = &where.Target<typename detail::MethodOf<Method>::Class>(on);
                  return [target, method, arguments] {
                    std::apply([&](const auto&... a) { (target->*method)(a...); }, arguments);
                  };
                }
              }};
}

template <class Method>
MethodCall<Method>::operator Call() const {
  return Make("`" + text_ + "`", [](const BindContext&) { return std::tuple<>{}; });
}

template <class Method>
Call MethodCall<Method>::With(std::string argument) const {
  return Make("`" + text_ + "(\"" + argument + "\")`",
              [argument](const BindContext&) { return std::tuple<std::string>{argument}; });
}

template <class Method>
Call MethodCall<Method>::With(int argument) const {
  return Make("`" + text_ + "(" + std::to_string(argument) + ")`",
              [argument](const BindContext&) { return std::tuple<int>{argument}; });
}

template <class Method>
Call MethodCall<Method>::WithIndex() const {
  return Make("`" + text_ + "(i)`", [](const BindContext& where) { return std::tuple<int>{where.index()}; });
}

}  // namespace hatchery::scenes
