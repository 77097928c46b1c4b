#pragma once
#include <cstdint>

#include "platform/ads/TestAdSettings.h"

namespace hatchery::ads {

// A stand-in's ad load: it ends after the load delay, in game time, filled or not as the settings
// said when it began. One load serves one show.
class TimedLoad {
 public:
  enum class State { Idle, Loading, Loaded, Failed };

  // Begins a load unless one is under way or done.
  void Begin(const TestAdSettings& settings);
  // True once for every load that has ended (filled or not), for the service to report it.
  bool TakeEnded();
  // The ad was shown: a new load is needed.
  void Spend() {
    state_ = State::Idle;
    unreported_ = false;
  }

  State state();
  bool loaded() { return state() == State::Loaded; }

 private:
  State state_ = State::Idle;
  bool unreported_ = false;
  std::int64_t dueNs_ = 0;
  bool fills_ = false;
};

}  // namespace hatchery::ads
