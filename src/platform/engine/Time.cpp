#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace hatchery {

std::int64_t ToNs(float seconds) { return std::llround(static_cast<double>(seconds) * 1e9); }

void GameClock::BeginFrame(float deltaSeconds) {
  const std::int64_t dt = std::clamp<std::int64_t>(ToNs(deltaSeconds), 0, kMaxFrameNs);
  nowNs_ += dt;
  fixedAccumNs_ += dt;
  deltaTime_ = static_cast<float>(dt / 1e9);
  frameCount_++;
}

bool GameClock::TakeFixedStep() {
  inFixedStep_ = fixedAccumNs_ >= fixedStepNs_;
  if (!inFixedStep_) return false;
  fixedAccumNs_ -= fixedStepNs_;
  fixedStepCount_++;
  return true;
}

void GameClock::SetFixedStep(float seconds) {
  fixedStepNs_ = std::max<std::int64_t>(ToNs(seconds), 1'000'000);
}

namespace Time {
float deltaTime() {
  const GameClock& clock = Engine::Get().clock();
  return clock.inFixedStep() ? fixedDeltaTime() : clock.deltaTime();
}
float time() { return static_cast<float>(Engine::Get().clock().nowNs() / 1e9); }
float fixedDeltaTime() { return static_cast<float>(Engine::Get().clock().fixedStepNs() / 1e9); }
}  // namespace Time

}  // namespace hatchery
