/*
 * Models an ad load as a due time on the game clock. Nothing runs when that time comes: the load
 * ends when state() is next asked.
 */
#include "platform/ads/TimedLoad.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace hatchery::ads {

void TimedLoad::Begin(const TestAdSettings& settings) {
  if (state_ == State::Loading || state_ == State::Loaded) return;
  state_ = State::Loading;
  unreported_ = false;
  // Seconds to nanoseconds: a loadDelay of 0.5 is due 500,000,000 ns from now.
  dueNs_ = Engine::Get().clock().nowNs() + std::llround(static_cast<double>(settings.loadDelay) * 1e9);
  fills_ = settings.available && settings.fill;
}

TimedLoad::State TimedLoad::state() {
  if (state_ == State::Loading && Engine::Get().clock().nowNs() >= dueNs_) {
    state_ = fills_ ? State::Loaded : State::Failed;
    unreported_ = true;
  }
  return state_;
}

bool TimedLoad::TakeEnded() {
  // Settles a load that has come due, which sets unreported_ before it is read.
  state();
  const bool ended = unreported_;
  unreported_ = false;
  return ended;
}

}  // namespace hatchery::ads
