#pragma once
#include <cstdint>

namespace hatchery {

// Seconds as whole nanoseconds, rounded: game time counts in these so fixed steps come out exact.
std::int64_t ToNs(float seconds);

// The engine's game time: the frame's length, the fixed step and their counters.
class GameClock {
 public:
  static constexpr std::int64_t kDefaultFixedStepNs = 20'000'000;
  // The one clamp for a long frame: a stall (a debugger, a suspended laptop) advances the game by
  // at most this much, so it never runs a burst of catch-up fixed steps.
  static constexpr std::int64_t kMaxFrameNs = 250'000'000;

  // Advances by one frame of the given length, clamped to 0..kMaxFrameNs.
  void BeginFrame(float deltaSeconds);
  // Takes the next fixed step that falls due in this frame, if any; inFixedStep holds until the next
  // call finds none.
  bool TakeFixedStep();

  std::int64_t nowNs() const { return nowNs_; }
  std::int64_t fixedStepNs() const { return fixedStepNs_; }
  void SetFixedStep(float seconds);
  bool inFixedStep() const { return inFixedStep_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t fixedStepCount() const { return fixedStepCount_; }

 private:
  std::int64_t nowNs_ = 0;
  std::int64_t fixedAccumNs_ = 0;
  std::int64_t fixedStepNs_ = kDefaultFixedStepNs;
  float deltaTime_ = 0;
  bool inFixedStep_ = false;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedStepCount_ = 0;
};

// Game time, as components read it.
namespace Time {
float deltaTime();       // the frame time, or the fixed step inside a fixed step
float time();            // seconds since the engine started
float fixedDeltaTime();  // the fixed step, a setting
}  // namespace Time

}  // namespace hatchery
