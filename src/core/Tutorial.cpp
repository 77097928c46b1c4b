/*
 * Moves one visible arrow back and forth and hands over to the next when a control reports its
 * step. Which arrow is active in the scene is itself the progress, so there is no separate step
 * number. NextStep passes the first arrow and the third to eighth, InvokeNextStep the second.
 */
#include "core/Tutorial.h"

#include <array>
#include <string>

#include "core/VarCntrl.h"
#include "platform/engine/SceneRefs.h"

namespace hatchery {

namespace {
constexpr int kArrows = 8;
constexpr int kThirdArrowDelay = 5;
}  // namespace

Vector3 Tutorial::BobDirection(int k) {
  static constexpr std::array<Vector3, kArrows> directions = {{
      {kBobStep, 0, 0},
      {0, kBobStep, 0},
      {-kBobStep, 0, 0},
      {kBobStep, 0, 0},
      {0, -kBobStep, 0},
      {0, kBobStep, 0},
      {-kBobStep, 0, 0},
      {-kBobStep, 0, 0},
  }};
  // Arrows count from 1 and the table from 0; at() throws for a k outside 1 to 8.
  return directions.at(static_cast<std::size_t>(k - 1));
}

GameObject& Tutorial::Arrow(int k) const {
  const std::array<GameObject*, kArrows> arrows = {Arrow1, Arrow2, Arrow3, Arrow4,
                                                   Arrow5, Arrow6, Arrow7, Arrow8};
  return RequireField(arrows.at(static_cast<std::size_t>(k - 1)), "Arrow" + std::to_string(k));
}

void Tutorial::FixedUpdate() {
  counter += 1;
  if (counter > kCycle - 1) counter = 0;
  for (int k = 1; k <= kArrows; ++k) {
    GameObject& arrow = Arrow(k);
    if (!arrow.activeSelf()) continue;
    Vector3 step = BobDirection(k);
    // Counts 0 to 24 move out and 25 to 49 move back, 2.5 units each way, so a full cycle ends
    // where it began.
    if (counter >= kCycle / 2) step = {-step.x, -step.y, 0};
    // Positions add up the hierarchy, so this moves the world position by the same step.
    tempPose = arrow.transform.localPosition;
    tempPose.x += step.x;
    tempPose.y += step.y;
    arrow.transform.localPosition = tempPose;
    // Only the first active arrow moves.
    return;
  }
}

void Tutorial::NextStep(int n) {
  // There is no branch for step 3, because arrow 2 is passed by InvokeNextStep.
  if (n == 2) {
    if (Shown(1) && VarCntrl::tutorial) Pass(1);
    return;
  }
  // Steps 4 to 9 pass arrows 3 to 8.
  if (n >= 4 && n <= 9 && Shown(n - 1)) Pass(n - 1);
}

void Tutorial::Pass(int k) {
  Arrow(k).SetActive(false);
  if (k < kArrows) Arrow(k + 1).SetActive(true);
  counter = 0;
}

void Tutorial::InvokeNextStep() {
  if (!Shown(2) || !VarCntrl::tutorial) return;
  Arrow(2).SetActive(false);
  VarCntrl::tutorial = false;
  // No arrow of the sequence shows during the wait, so NextStep(4) does nothing until Step3 has
  // run.
  Invoke("Step3", kThirdArrowDelay, [this] { Step3(); });
}

void Tutorial::Step3() {
  Arrow(3).SetActive(true);
  // The counter kept running during the wait; this starts the bob at its beginning.
  counter = 0;
}

}  // namespace hatchery
