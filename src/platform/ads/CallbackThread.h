#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hatchery::ads {

// A network's own thread: runs the callbacks posted to it in order, off the main thread. A task
// returns its failures as text; the main thread takes them for the log (the log is not thread-safe).
class CallbackThread {
 public:
  using Task = std::function<std::vector<std::string>()>;

  CallbackThread() = default;
  ~CallbackThread();  // runs what was posted, then joins
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  void Post(Task task);
  // Waits until every posted task has run; false when the limit passed first.
  bool WaitIdle(std::chrono::milliseconds limit);
  std::vector<std::string> TakeFailures();
  std::thread::id id();  // the thread's id once it runs

 private:
  void Run();

  std::mutex lock_;
  std::condition_variable wake_, idle_;
  std::deque<Task> tasks_;
  std::vector<std::string> failures_;
  bool running_ = false;  // a task is under way
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace hatchery::ads
