// One frame through every phase of the documented frame order (Engine.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// Null except while a test traces, which turns Mark into a no-op for the process-wide pump.
std::vector<std::string>* trace = nullptr;
void Mark(const std::string& what) {
  if (trace) trace->push_back(what);
}

// Registered once for the process; marks only while a test traces.
[[maybe_unused]] const bool pumpAdded = [] {
  Engine::Get().AddPump([] { Mark("pump at " + std::to_string(Time::time())); });
  return true;
}();

// Read at the moment of each mark, so the text shows whether that phase still sees the frame's
// input.
std::string Pointer() { return Input::GetAxis("Mouse X") != 0 ? "pointer moved" : "pointer still"; }

// The name is assigned after AddComponent returns. "Awake c" in the expected list therefore also
// shows that Awake runs once the builder is done.
struct Traced : Component {
  std::string name;
  void Awake() override { Mark("Awake " + name); }
  void Start() override { Mark("Start " + name); }
  void FixedUpdate() override { Mark("FixedUpdate " + name); }
  void Update() override { Mark("Update " + name + ", " + Pointer()); }
  void OnDestroy() override { Mark("OnDestroy " + name); }
};

class FrameOrderTest : public test::EngineTest {
 protected:
  void TearDown() override {
    // Comes before the base class tears down, because the vector was a local of the test and has
    // gone. An OnDestroy during teardown would otherwise write into it.
    trace = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
  std::vector<std::string> marks;
  trace = &marks;
  Traced* a = nullptr;
  LoadScene("First", [&](Scene& s) {
    a = &s.CreateObject("a").AddComponent<Traced>();
    a->name = "a";
    s.CreateObject("b").AddComponent<Traced>().name = "b";
  });
  SceneRegistry::Register("Second", [](Scene& s) {
    Mark("building Second");
    s.CreateObject("c").AddComponent<Traced>().name = "c";
  });
  // Drops the marks made while loading the first scene.
  marks.clear();

  // Everything the frame will meet, arranged before it.
  Engine::Get().mailbox().Post([] { Mark("posted call"); });
  // This delay and the routine's 0.03 s both fall within the 0.05 s frame, so both come due in it.
  a->Invoke("Later", 0.01f, [] { Mark("delayed call, " + Pointer()); });
  // The lambda captures nothing, so the routine can outlive the temporary closure that started it.
  a->StartCoroutine([]() -> Routine {
    co_await Seconds(0.03f);
    Mark("routine, " + Pointer());
  }());
  // Destroying b and requesting the second scene both take effect at the end of the frame, so b
  // still starts and updates in it.
  GameObject::Destroy(GameObject::Find("b"));
  SceneManager::LoadScene("Second");
  Input::AddPointerMotion(3, 0);

  // 0.05 s holds two fixed steps of 0.02 s, with 0.01 s left over.
  Engine::Get().Frame(0.05f);

  const std::vector<std::string> expected = {
      "pump at 0.050000",  // 1-2: time advanced, then the pumps
      "posted call",       // 3: the mailbox
      "Start a",
      "Start b",  // 4
      "FixedUpdate a",
      "FixedUpdate b",  // 5: two steps of 0.02 s
      "FixedUpdate a",
      "FixedUpdate b",
      "Update a, pointer moved",
      "Update b, pointer moved",      // 6
      "delayed call, pointer moved",  // 7
      "routine, pointer moved",       // 8
      "OnDestroy b",                  // 9: destroyed objects,
      "OnDestroy a",
      "building Second",
      "Awake c",  //    then the requested scene
  };
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "10: the frame's input is cleared";
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
}

}  // namespace
}  // namespace hatchery
