/*
 * Repeats a step in real time until a condition holds or the limit passes, checking the condition
 * before the clock.
 */
#include "support/RealTime.h"

#include <thread>

namespace hatchery::test {

bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace hatchery::test
