/*
 * Checks delayed calls and coroutines, both of which are started on a component and advanced by
 * frames. Each test works on the one Ticker that SetUp places in scene "S", schedules work on it,
 * lets time pass with Frames or RunFor and looks at what ran. Destroying the object or changing
 * the scene ends its pending work, and the ticker pointer must not be used after that.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

struct Ticker : Component {
  std::vector<std::string>* trace = nullptr;
  int ticks = 0;
  void Tick() {
    ++ticks;
    Invoke("Tick", 1.0f, [this] { Tick(); });
  }
  // Never returns by itself: it adds one after each full second until its component is gone, so
  // the target of the pointer has to outlive the component.
  Routine Count(int* out) {
    for (;;) {
      co_await Seconds(1);
      ++*out;
    }
  }
};

class EngineTimersTest : public test::EngineTest {
 protected:
  Ticker* ticker = nullptr;
  void SetUp() override {
    // The base set-up has to come first, since the scene is loaded into the engine it prepares.
    EngineTest::SetUp();
    LoadScene("S", [&](Scene& s) { ticker = &s.CreateObject("t").AddComponent<Ticker>(); });
  }
};

TEST_F(EngineTimersTest, DelayedCallsRunInDueOrderThenSchedulingOrder) {
  std::vector<std::string> order;
  // Scheduled first but due last: the due time decides, and only the tie at 0.2 s between "a" and
  // "b" falls back to scheduling order.
  ticker->Invoke("c", 0.5f, [&] { order.push_back("c"); });
  ticker->Invoke("a", 0.2f, [&] { order.push_back("a"); });
  ticker->Invoke("b", 0.2f, [&] { order.push_back("b"); });
  RunFor(0.19f);
  EXPECT_TRUE(order.empty());
  RunFor(0.4f);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), order);
}

TEST_F(EngineTimersTest, CancelEndsEveryPendingCallOfThatNameOnly) {
  int a = 0, b = 0;
  ticker->Invoke("a", 0.1f, [&] { ++a; });
  ticker->Invoke("a", 0.3f, [&] { ++a; });
  ticker->Invoke("b", 0.1f, [&] { ++b; });
  EXPECT_TRUE(ticker->IsInvoking("a"));
  ticker->CancelInvoke("a");
  EXPECT_FALSE(ticker->IsInvoking("a"));
  EXPECT_TRUE(ticker->IsInvoking("b"));
  ticker->Invoke("a", 0.2f, [&] { a += 10; });  // a debounce: cancel and schedule again
  RunFor(1);
  // Exactly 10 means that only the rescheduled call ran; either cancelled one would have added 1.
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(ticker->IsInvoking("b"));
}

TEST_F(EngineTimersTest, SelfSchedulingLoopTicksOncePerSecond) {
  ticker->Invoke("Tick", 1.0f, [this] { ticker->Tick(); });
  // The extra half second absorbs the lateness built up over ten calls, while an eleventh could
  // not come before 11 s.
  RunFor(10.5f);  // each call is due a second after the frame that ran the previous one
  EXPECT_EQ(ticker->ticks, 10);
}

TEST_F(EngineTimersTest, ZeroDelayScheduledInsideACallWaitsForTheNextFrame) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    ticker->Invoke("again", 0, again);
  };
  ticker->Invoke("again", 0, again);
  Frames(3);
  // One run per frame. If a zero delay were served within the same pass, the first frame would
  // never finish.
  EXPECT_EQ(runs, 3);
}

TEST_F(EngineTimersTest, RoutinesWaitAndEndWithTheirComponent) {
  int count = 0;
  ticker->StartCoroutine(ticker->Count(&count));
  RunFor(3.2f);  // each wait starts at the frame that resumed it, so waits drift by up to a frame
  EXPECT_EQ(count, 3);
  GameObject::Destroy(GameObject::Find("t"));
  Frames(1);
  RunFor(3);
  EXPECT_EQ(count, 3);
}

TEST_F(EngineTimersTest, RoutineRunsAtOnceUpToItsFirstWait) {
  std::vector<int> steps;
  // The closure is kept in a named local because the coroutine reaches its captures through the
  // closure object, which must still exist when it resumes.
  auto routine = [&]() -> Routine {
    steps.push_back(1);
    co_await NextFrame();
    steps.push_back(2);
    co_await NextFrame();
    steps.push_back(3);
  };
  ticker->StartCoroutine(routine());
  EXPECT_EQ(steps, std::vector<int>{1});
  Frames(1);
  EXPECT_EQ((std::vector<int>{1, 2}), steps);
  Frames(5);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), steps);
}

TEST_F(EngineTimersTest, SignalledRoutineResumesAndAFailingRoutineIsLogged) {
  struct Wait : SignalAwaitable<Wait> {
    Waker* out;
    void OnSuspend(Waker w) { *out = w; }
    int await_resume() { return 7; }
  };
  Waker waker;
  int got = 0;
  auto routine = [&]() -> Routine {
    // The empty braces initialise the base class, the pointer says where OnSuspend leaves the
    // waker, and the 7 from await_resume becomes the value of the co_await.
    got = co_await Wait{{}, &waker};
    throw std::runtime_error("boom");
  };
  ticker->StartCoroutine(routine());
  Frames(2);
  EXPECT_EQ(got, 0);
  waker.Wake();
  Frames(1);
  EXPECT_EQ(got, 7);
  EXPECT_TRUE(LogContains("routine failed: boom"));
  EXPECT_FALSE(waker.alive());
  waker.Wake();  // harmless after the end
  Frames(1);
}

int survivingStatic = 0;

TEST_F(EngineTimersTest, SceneChangeKeepsStaticsAndEndsTimersAndRoutines) {
  int fired = 0, counted = 0;
  survivingStatic = 41;
  ticker->Invoke("later", 1.0f, [&] { ++fired; });
  ticker->StartCoroutine(ticker->Count(&counted));
  SceneRegistry::Register("Other", [](Scene& s) { s.CreateObject("other"); });
  SceneManager::LoadScene("Other");
  // LoadScene only requests the change; the old scene stays active until the next frame.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "S");
  Frames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
  EXPECT_EQ(GameObject::Find("t"), nullptr);
  // Well past the one second that both the timer and the routine were waiting for, so either would
  // have shown up by now.
  RunFor(3);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(counted, 0);
  EXPECT_EQ(++survivingStatic, 42);
}

}  // namespace
}  // namespace hatchery
