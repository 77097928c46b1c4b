#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace hatchery {

// Calls posted from any thread (an ad network's reward callback) and run on the main thread by the
// engine's frame, in the order they were posted; see the frame order in Engine.h.
class Mailbox {
 public:
  using Call = std::function<void()>;
  // Thread-safe; never blocks on the main thread's work.
  void Post(Call call);
  // Main thread: runs every call posted before it started; calls posted meanwhile wait for the next.
  void Drain();
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<Call> posted_;
};

}  // namespace hatchery
