// The tutorial's eight arrows on a small scene: the bob of the arrow shown, the steps that pass them,
// the pause before the third arrow and the player-state flag.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Tutorial.h"
#include "core/VarCntrl.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// Tests name arrows by number from 1 to 8, while the array starts at 0, hence the k - 1 in each
// lookup. Build() must come first, since the helpers use the pointers it stores.
class TutorialTest : public test::EngineTest {
 protected:
  // Eight arrows, each at (k, -k, 0.5), none shown; the tutorial on its own object.
  void Build(std::vector<int> shown, int missing = 0) {
    LoadScene("Tutorial", [&](Scene& s) {
      tutorial = &s.CreateObject("TutorialPanel").AddComponent<Tutorial>();
      // Pointers to the component's own arrow fields, so that the loop can fill them by number.
      std::array<GameObject**, 8> fields = {&tutorial->Arrow1, &tutorial->Arrow2, &tutorial->Arrow3,
                                            &tutorial->Arrow4, &tutorial->Arrow5, &tutorial->Arrow6,
                                            &tutorial->Arrow7, &tutorial->Arrow8};
      for (int k = 1; k <= 8; ++k) {
        GameObject& arrow = s.CreateObject("Arrow" + std::to_string(k));
        arrow.transform.localPosition = {static_cast<float>(k), static_cast<float>(-k), 0.5f};
        arrow.SetActive(false);
        arrows[static_cast<std::size_t>(k - 1)] = &arrow;
        // The missing arrow still exists in the scene and in the array; only the tutorial's field
        // stays unset. The default 0 matches no arrow.
        if (k != missing) *fields[static_cast<std::size_t>(k - 1)] = &arrow;
      }
      for (int k : shown) arrows[static_cast<std::size_t>(k - 1)]->SetActive(true);
    });
  }
  // Exactly n fixed steps, one per frame.
  void Steps(int n) { Frames(n, 0.02f); }
  GameObject& ArrowObject(int k) const { return *arrows[static_cast<std::size_t>(k - 1)]; }
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (int k = 1; k <= 8; ++k)
      if (ArrowObject(k).activeSelf()) out.push_back(k);
    return out;
  }
  // Picks the log lines that begin with E and a space; rfind() with position 0 can only match at
  // the start of a line.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind("E ", 0) == 0) out.push_back(line);
    return out;
  }

  Tutorial* tutorial = nullptr;
  std::array<GameObject*, 8> arrows{};
};

TEST_F(TutorialTest, TheArrowShownBobsAlongItsAxisThereAndBackInFiftySteps) {
  struct Case {
    int arrow;
    bool alongX;
    float first;  // its direction in the first half of the cycle
  };
  const Case cases[] = {{1, true, 1},   {2, false, 1}, {3, true, -1}, {4, true, 1},
                        {5, false, -1}, {6, false, 1}, {7, true, -1}, {8, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    EngineTest::TearDown();
    EngineTest::SetUp();
    Build({c.arrow});
    const Vector3 start = ArrowObject(c.arrow).transform.localPosition;
    // Returns the way moved along the bobbing axis, and on each call also checks that the other
    // two coordinates are unchanged.
    auto moved = [&] {
      const Vector3 now = ArrowObject(c.arrow).transform.localPosition;
      EXPECT_EQ(c.alongX ? now.y : now.x, c.alongX ? start.y : start.x) << "the other axis stays";
      EXPECT_EQ(now.z, start.z);
      return c.alongX ? now.x - start.x : now.y - start.y;
    };
    // The counter starts at 0: steps 1 to 24 go the first way, 25 to 49 back, 0 to 24 the first way.
    Steps(24);
    // 24 steps of 0.1 each; the 25 steps back then take 2.4 to -0.1, and later cycles swing
    // between these two values.
    EXPECT_NEAR(moved(), 2.4f * c.first, 1e-4);
    Steps(25);
    EXPECT_NEAR(moved(), -0.1f * c.first, 1e-4);
    EXPECT_EQ(tutorial->counter, 49);
    // From then on 25 steps each way: 2.5 there and 2.5 back.
    Steps(25);
    EXPECT_NEAR(moved(), 2.4f * c.first, 1e-4);
    Steps(25);
    EXPECT_NEAR(moved(), -0.1f * c.first, 1e-4);
  }
}

TEST_F(TutorialTest, OnlyTheFirstArrowShownBobs) {
  Build({2, 5});
  const Vector3 second = ArrowObject(2).transform.localPosition;
  const Vector3 fifth = ArrowObject(5).transform.localPosition;
  Steps(10);
  // Ten steps of 0.1 for arrow 2, while arrow 5, also on show, waits.
  EXPECT_NEAR(ArrowObject(2).transform.localPosition.y - second.y, 1.0f, 1e-5);
  EXPECT_EQ(ArrowObject(5).transform.localPosition, fifth);
  // With none shown the cycle still counts.
  ArrowObject(2).SetActive(false);
  ArrowObject(5).SetActive(false);
  Steps(5);
  EXPECT_EQ(tutorial->counter, 15);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TutorialTest, EachStepPassesOnlyTheArrowItFollows) {
  struct Case {
    const char* what;
    int shown;
    int step;
    bool flag;
    std::vector<int> after;
  };
  // Step n hides arrow n - 1 and shows arrow n, if arrow n - 1 is on show. Step 2 needs the flag
  // as well, step 9 has no arrow to show next, and step 3 does nothing, since arrow 2 is passed by
  // InvokeNextStep().
  const Case cases[] = {
      {"step 2 passes arrow 1", 1, 2, true, {2}},
      {"step 2 after the flag was cleared", 1, 2, false, {1}},
      {"step 4 while arrow 1 shows", 1, 4, true, {1}},
      {"step 3 is no step", 3, 3, false, {3}},
      {"step 4 passes arrow 3", 3, 4, false, {4}},
      {"step 5 passes arrow 4", 4, 5, false, {5}},
      {"step 6 passes arrow 5", 5, 6, false, {6}},
      {"step 7 passes arrow 6", 6, 7, false, {7}},
      {"step 8 passes arrow 7", 7, 8, false, {8}},
      {"step 9 ends the tutorial", 8, 9, false, {}},
      {"step 9 while arrow 7 shows", 7, 9, false, {7}},
      {"step 2 while arrow 2 shows", 2, 2, true, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::tutorial = c.flag;
    Build({c.shown});
    // Seven steps bring the counter to 7, so a restart to 0 can be told from a call that did
    // nothing.
    Steps(7);
    tutorial->NextStep(c.step);
    EXPECT_EQ(Shown(), c.after);
    EXPECT_EQ(tutorial->counter, c.after == std::vector<int>{c.shown} ? 7 : 0) << "a pass restarts the bob";
    EXPECT_EQ(VarCntrl::tutorial, c.flag) << "only the second arrow's pass clears the flag";
  }
}

TEST_F(TutorialTest, PassingTheSecondArrowClearsTheFlagAndShowsTheThirdFiveSecondsLater) {
  Build({2});
  Steps(9);
  tutorial->InvokeNextStep();
  EXPECT_EQ(Shown(), std::vector<int>{});
  EXPECT_FALSE(VarCntrl::tutorial);
  // 4.9 s and then 0.2 s more lie on either side of the five-second pause.
  RunFor(4.9f);
  EXPECT_EQ(Shown(), std::vector<int>{});
  RunFor(0.2f);
  EXPECT_EQ(Shown(), std::vector<int>{3});
  // The arrow has been up for about 0.1 s, some five fixed steps of 0.02 s, so a restarted counter
  // is still well below 10.
  EXPECT_LT(tutorial->counter, 10) << "the third arrow starts its bob from the beginning";

  // A second call finds arrow 2 hidden, and no third one is scheduled.
  tutorial->InvokeNextStep();
  ArrowObject(3).SetActive(false);
  // Longer than the pause, so a third arrow scheduled by the second call would have shown by now.
  RunFor(6);
  EXPECT_EQ(Shown(), std::vector<int>{});
}

TEST_F(TutorialTest, PassingTheSecondArrowNeedsItShownAndTheFlagSet) {
  for (const bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::tutorial = flag;
    // Each round lacks one of the two conditions: the flag is set but arrow 1 shows, or arrow 2
    // shows but the flag is clear.
    Build(flag ? std::vector<int>{1} : std::vector<int>{2});
    tutorial->InvokeNextStep();
    RunFor(6);
    EXPECT_EQ(Shown(), flag ? std::vector<int>{1} : std::vector<int>{2});
    EXPECT_EQ(VarCntrl::tutorial, flag);
  }
}

TEST_F(TutorialTest, AMissingArrowFailsOnlyTheStepThatUsesIt) {
  Build({3}, 4);
  // Guard() keeps the failure from ending the test and leaves it as one error line in the log.
  // Arrow 3 stays hidden, as the hiding comes before the failing access.
  Engine::Guard("step 4", [&] { tutorial->NextStep(4); });  // hides arrow 3, then cannot show arrow 4
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("Arrow4"), std::string::npos) << Errors().front();
  EXPECT_EQ(Shown(), std::vector<int>{});
  Engine::Guard("step 2", [&] { tutorial->NextStep(2); });  // arrow 1 is there, hidden: nothing
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace hatchery
