#pragma once
#include <functional>
#include <thread>

namespace hatchery::services {

// Blocks SIGINT and SIGTERM in the calling thread; call first in main so that every later thread
// inherits the mask and only StopSignals receives them.
void blockStopSignals();

// Turns SIGINT and SIGTERM into calls of `onStop` on a thread of its own, outside any signal
// handler. `onStop` returns true once the stop has taken; until then it is called again, so a
// signal that comes while the server is still starting is not lost.
class StopSignals {
 public:
  explicit StopSignals(std::function<bool()> onStop);
  ~StopSignals();  // releases the waiting thread if no signal came
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  std::thread waiter_;
};

}  // namespace hatchery::services
