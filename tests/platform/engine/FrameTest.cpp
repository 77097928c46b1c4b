/*
 * Drives the engine frame by frame and checks the order of its phases. Scenes are filled through a
 * builder passed to LoadScene, Frames then advances time, and the components' own counters show
 * which callbacks ran. The tests keep plain pointers to those components, so a pointer is of use
 * only while its object is still in the scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Errors.h"
#include "platform/engine/ProcessState.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

struct Counter : Component {
  int starts = 0, fixed = 0, updates = 0, awakes = 0, destroys = 0;
  // Owned by the test and optional. Awake and OnDestroy add only to their counts, so a trace
  // begins with "start" even though Awake ran earlier.
  std::vector<std::string>* trace = nullptr;
  void Awake() override { ++awakes; }
  void Start() override {
    ++starts;
    if (trace) trace->push_back("start");
  }
  void FixedUpdate() override {
    ++fixed;
    if (trace) trace->push_back("fixed");
  }
  void Update() override {
    ++updates;
    if (trace) trace->push_back("update");
  }
  void OnDestroy() override { ++destroys; }
};

class EngineFrameTest : public test::EngineTest {};

TEST_F(EngineFrameTest, FixedStepCountIsExactForFrameSequences) {
  struct Case {
    float dt;
    int frames;
    std::uint64_t fixedSteps;
  };
  // Steps are 0.02 s long and the remainder carries over: 29 frames of 1/30 s make 0.967 s, which
  // holds 48 whole steps. Two frames of 2 s count as 0.25 s each, so 0.5 s gives 25 steps.
  const Case cases[] = {
      {0.02f, 51, 51}, {0.01f, 10, 5}, {0.05f, 4, 10}, {1.0f / 30, 30, 50}, {1.0f / 30, 29, 48},
      {0.0f, 10, 0},   {0.1f, 3, 15},  {2.0f, 2, 25},  // a stall counts as a quarter of a second
  };
  for (const Case& c : cases) {
    // The step count is compared as an absolute number, so each case has to start from a fresh
    // clock.
    ResetProcessState();
    Counter* counter = nullptr;
    LoadScene("S", [&](Scene& s) { counter = &s.CreateObject("o").AddComponent<Counter>(); });
    Frames(c.frames, c.dt);
    EXPECT_EQ(Engine::Get().clock().fixedStepCount(), c.fixedSteps) << "dt " << c.dt << " x" << c.frames;
    EXPECT_EQ(counter->fixed, static_cast<int>(c.fixedSteps));
  }
}

TEST_F(EngineFrameTest, StartRunsOnceBeforeFirstStepAndInactiveObjectsGetNoCalls) {
  std::vector<std::string> trace;
  Counter* shown = nullptr;
  Counter* hidden = nullptr;
  LoadScene("S", [&](Scene& s) {
    shown = &s.CreateObject("shown").AddComponent<Counter>();
    shown->trace = &trace;
    GameObject& h = s.CreateObject("hidden");
    hidden = &h.AddComponent<Counter>();
    // Switched off after the component was added but still inside the builder, which is early
    // enough to hold back Awake.
    h.SetActive(false);
  });
  Frames(2, 0.02f);
  EXPECT_EQ((std::vector<std::string>{"start", "fixed", "update", "fixed", "update"}), trace);
  EXPECT_EQ(shown->awakes, 1);
  EXPECT_EQ(hidden->awakes, 0);
  EXPECT_EQ(hidden->updates + hidden->fixed + hidden->starts, 0);
  // Activation runs Awake at once, before any frame; Start waits for the next frame.
  Engine::Get().activeScene()->FindIncludingInactive("hidden")->SetActive(true);
  EXPECT_EQ(hidden->awakes, 1);
  Frames(1, 0.02f);
  EXPECT_EQ(hidden->starts, 1);
  EXPECT_EQ(hidden->updates, 1);
}

TEST_F(EngineFrameTest, FindSeesOnlyActiveObjects) {
  LoadScene("S", [&](Scene& s) {
    GameObject& panel = s.CreateObject("Panel");
    panel.AddChild("Label");
    s.CreateObject("Hidden").SetActive(false);
  });
  EXPECT_NE(GameObject::Find("Label"), nullptr);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
  // Label's own flag is untouched; an inactive parent is enough to hide it.
  GameObject::Find("Panel")->SetActive(false);
  EXPECT_EQ(GameObject::Find("Label"), nullptr);
  EXPECT_THROW(GameObject::FindRequired("Label"), MissingObjectError);
}

struct FailsHalfway : Component {
  int before = 0, after = 0;
  void Update() override {
    ++before;
    GameObject::FindRequired("Missing");
    ++after;
  }
};

TEST_F(EngineFrameTest, MissingObjectFailsTheStepKeepingEarlierEffectsAndLogsOneLine) {
  FailsHalfway* c = nullptr;
  Counter* other = nullptr;
  LoadScene("S", [&](Scene& s) {
    c = &s.CreateObject("a").AddComponent<FailsHalfway>();
    other = &s.CreateObject("b").AddComponent<Counter>();
  });
  Frames(3);
  EXPECT_EQ(c->before, 3);
  EXPECT_EQ(c->after, 0);
  // The exception ends only the Update that threw it; the component on the other object still gets
  // its call in all three frames.
  EXPECT_EQ(other->updates, 3);
  int errors = 0;
  // Each comparison adds 0 or 1, so this counts matching lines: one for each failing frame.
  for (auto& l : log) errors += l.find("missing scene object \"Missing\"") != std::string::npos;
  EXPECT_EQ(errors, 3);
}

TEST_F(EngineFrameTest, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
  Counter* c = nullptr;
  LoadScene("S", [&](Scene& s) {
    GameObject& parent = s.CreateObject("parent");
    c = &parent.AddChild("child").AddComponent<Counter>();
  });
  Frames(1);
  GameObject* parent = GameObject::Find("parent");
  GameObject::Destroy(GameObject::Find("child"));
  GameObject::Destroy(parent);
  // Destroy only marks the object, so it can still be found until the next frame has run.
  EXPECT_NE(GameObject::Find("child"), nullptr);
  Frames(1);
  EXPECT_EQ(GameObject::Find("parent"), nullptr);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

}  // namespace
}  // namespace hatchery
