/*
 * Runs posted tasks one after another on a thread that the first Post starts. The lock guards the
 * queue, flags and failures, but is released during a task, so a task may itself call Post.
 */
#include "platform/ads/CallbackThread.h"

#include <exception>
#include <utility>

namespace hatchery::ads {

CallbackThread::~CallbackThread() {
  {
    std::lock_guard hold(lock_);
    // Set under the lock, so Run cannot miss it between testing its condition and going to sleep.
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void CallbackThread::Post(Task task) {
  {
    std::lock_guard hold(lock_);
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void CallbackThread::Run() {
  std::unique_lock hold(lock_);
  for (;;) {
    wake_.wait(hold, [this] { return stop_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, with nothing left to run
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    running_ = true;
    hold.unlock();
    std::vector<std::string> failures;
    try {
      failures = task();
    } catch (const std::exception& e) {
      failures.push_back(std::string("callback failed: ") + e.what());
    }
    hold.lock();
    running_ = false;
    failures_.insert(failures_.end(), failures.begin(), failures.end());
    if (tasks_.empty()) idle_.notify_all();
  }
}

bool CallbackThread::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock hold(lock_);
  // An empty queue is not enough: the last task leaves it before it runs, hence the test of
  // running_.
  return idle_.wait_for(hold, limit, [this] { return tasks_.empty() && !running_; });
}

std::vector<std::string> CallbackThread::TakeFailures() {
  std::lock_guard hold(lock_);
  return std::exchange(failures_, {});
}

std::thread::id CallbackThread::id() {
  std::lock_guard hold(lock_);
  return thread_.get_id();
}

}  // namespace hatchery::ads
