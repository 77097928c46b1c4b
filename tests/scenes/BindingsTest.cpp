// The wiring of a bindings table on a small scene: calls in order, targets found while wiring, and a
// missing control, target or row as an error of the scene's build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "scenes/Bindings.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

using scenes::Call;
using scenes::Section;

// Records each call with the name of the object it ran on, so a test can check target and order
// together. `calls` must point to the fixture's list before On, Dim or Say runs.
struct Lamp : Component {
  std::vector<std::string>* calls = nullptr;
  void On() { calls->push_back(gameObject().name() + " on"); }
  void Dim(int level) { calls->push_back(gameObject().name() + " dim " + std::to_string(level)); }
  void Say(std::string_view word) { calls->push_back(gameObject().name() + " says " + std::string(word)); }
  // Static, so it needs no target lamp. The counter outlives a test, which is why a test that
  // checks it sets it to 0 first.
  static void Count() { ++counted; }
  static inline int counted = 0;
};

class BindingsTest : public test::EngineTest {
 protected:
  // A panel with two lamps (one on each control), a third lamp, and three buttons.
  void Build(const Section& section) { Build(scenes::BindingTable{section}, false); }
  // With `whole` false only the table's first section is wired, through the overload of Wire that
  // takes a section.
  void Build(const scenes::BindingTable& table, bool whole = true) {
    LoadScene("Lamps", [&](Scene& s) {
      GameObject& panel = s.CreateObject("Panel");
      for (const char* name : {"Button0", "Button1", "Single"}) {
        GameObject& control = panel.AddChild(name);
        control.AddComponent<Button>();
        // Only Button0 and Button1 match, so "Single" has a button but no lamp. With "Far" the
        // scene holds three lamps, a number the lookup errors below depend on.
        if (name[0] == 'B') control.AddComponent<Lamp>().calls = &calls;
      }
      s.CreateObject("Far").AddComponent<Lamp>().calls = &calls;
      s.CreateObject("Hidden").SetActive(false);
      if (whole)
        scenes::Wire(s, table);
      else
        scenes::Wire(s, table.front());
    });
  }
  void Click(const char* name) {
    ASSERT_TRUE(Engine::Get().activeScene()->Find(name)->GetComponent<Button>()->Click()) << name;
  }
  // Keeps the log lines that start with "E "; the same letters further into a line don't count.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind("E ", 0) == 0) out.push_back(line);
    return out;
  }
  std::vector<std::string> calls;
};

TEST_F(BindingsTest, EachClickMakesItsRowsCallsInOrderOnTheTargetsFoundWhileWiring) {
  Lamp::counted = 0;
  Build({"Panel",
         {
             {scenes::Controls::Numbered("Button", 2),
              {HATCHERY_METHOD(Lamp, Dim).WithIndex(), HATCHERY_METHOD(Lamp, On),
               HATCHERY_METHOD(Lamp, Count)}},
             {{"Single"},
              {HATCHERY_METHOD(Lamp, Say).On("Button0").With("hello"), HATCHERY_METHOD(Lamp, On).On("Far"),
               scenes::Show("Hidden"),
               scenes::OnlyWhileShown("Hidden", HATCHERY_METHOD(Lamp, On).On("Button1"))}},
         }});
  Click("Button1");
  // The hidden object is shown by the third call, so the fourth one's condition already holds when
  // it is reached. "Button1 on" at the end of the list shows that the condition is tested during
  // the click, not while wiring.
  Click("Single");
  EXPECT_EQ(calls, (std::vector<std::string>{"Button1 dim 1", "Button1 on", "Button0 says hello", "Far on",
                                             "Button1 on"}));
  EXPECT_EQ(Lamp::counted, 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(BindingsTest, AFailingCallLeavesTheCallsAfterItToRun) {
  Build({"Panel",
         {
             {{"Button0"}, {HATCHERY_METHOD(Lamp, On)}},
             {{"Button1"}, {HATCHERY_METHOD(Lamp, On)}},
             {{"Single"},
              {Call{"fails",
                    [](const scenes::BindContext&) -> scenes::Action {
                      // The outer function runs while wiring and succeeds; the throw sits in the
                      // action it returns, so it happens only on the click. Thrown one level
                      // higher, it would hit the scene's build instead.
                      return [] { throw MissingObjectError("Gone"); };
                    }},
               HATCHERY_METHOD(Lamp, On).On("Far")}},
         }});
  Click("Single");
  EXPECT_EQ(calls, std::vector<std::string>{"Far on"});
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(BindingsTest, WhatTheTableNamesMustBeInTheSceneAndEveryButtonNeedsARow) {
  // The valid rows for all three buttons. Each case departs from them in one way, so its error can
  // come only from that change.
  const std::vector<scenes::Row> complete = {
      {{"Button0"}, {HATCHERY_METHOD(Lamp, On)}},
      {{"Button1"}, {HATCHERY_METHOD(Lamp, On)}},
      {{"Single"}, {HATCHERY_METHOD(Lamp, On).On("Far")}},
  };
  struct Case {
    const char* what;
    std::vector<scenes::Row> rows;
    const char* error;
  };
  // Returns a copy with one row swapped, leaving `complete` intact for the next case.
  auto with = [&](std::size_t replaced, scenes::Row row) {
    auto rows = complete;
    rows[replaced] = std::move(row);
    return rows;
  };
  const Case cases[] = {
      {"a control that is not there", with(2, {{"Nothing"}, {HATCHERY_METHOD(Lamp, On).On("Far")}}),
       "missing scene object \"Nothing\""},
      {"a button with no row", {complete[0], complete[1]}, "control \"Single\" has no row"},
      {"a named object that is not there", with(2, {{"Single"}, {HATCHERY_METHOD(Lamp, On).On("Gone")}}),
       "missing scene object \"Gone\""},
      {"a component the control lacks, found three times in the scene",
       with(2, {{"Single"}, {HATCHERY_METHOD(Lamp, On)}}), "3 objects carry the component"},
      {"a control in two rows",
       {complete[0], complete[1], complete[2], complete[0]},
       "\"Button0\" has two rows"},
      {"an object to show that is not there", with(2, {{"Single"}, {scenes::Show("Gone")}}),
       "missing scene object \"Gone\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh engine inside one test. The framework has already called SetUp, so
    // the loop tears down first, and the framework's own TearDown then matches the last SetUp. The
    // log is emptied between them so that an earlier case's error is not counted again.
    EngineTest::TearDown();
    log.clear();
    EngineTest::SetUp();
    Build({"Panel", c.rows});
    // A failed build reaches the test as a single logged error, not as an exception out of Build.
    ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
    EXPECT_NE(Errors()[0].find("building Lamps failed"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find(c.error), std::string::npos) << Errors()[0];
  }
}

// A part of the scene may sit inside another's root and react to the other's controls.
TEST_F(BindingsTest, ATableTakesCallsAddedToOtherRowsAndRowsWithoutAControl) {
  // "Single" lies inside "Panel" but has its row in the second section. That satisfies the check
  // for buttons without a row, because the table is wired as a whole.
  scenes::BindingTable table = {
      {"Panel",
       {
           {scenes::Controls::Numbered("Button", 2), {HATCHERY_METHOD(Lamp, On)}},
           scenes::NoControl(HATCHERY_METHOD(Lamp, Count), "nothing needs it"),
       }},
      {"Single", {{{"Single"}, {HATCHERY_METHOD(Lamp, Dim).On("Button0").With(3)}}}},
  };
  // Naming one control extends its entire row: Button0 shares the row with Button1, so it says
  // "bye" as well.
  scenes::AppendCall(table, "Button1", HATCHERY_METHOD(Lamp, Say).With("bye"));
  // A control that no row names is refused with an exception, and the lines expected below show no
  // trace of the call.
  EXPECT_THROW(scenes::AppendCall(table, "Nothing", HATCHERY_METHOD(Lamp, On)), std::logic_error);
  EXPECT_EQ(scenes::MarkdownLines(table),
            (std::vector<std::string>{"| Control | Calls, in order |", "|---|---|",
                                      "| \"Button0\" … \"Button1\" | `Lamp.On`, `Lamp.Say(\"bye\")` |",
                                      "| (no control) | `Lamp.Count`: nothing needs it |",
                                      "| \"Single\" | `Lamp.Dim(3)` of \"Button0\" |"}));
  Build(table);
  Click("Button0");
  Click("Single");
  EXPECT_EQ(calls, (std::vector<std::string>{"Button0 on", "Button0 says bye", "Button0 dim 3"}));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
