#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Pending.h"

namespace hatchery {

// One thread for slow work that must not hold up the frames (a password hash takes a tenth of a
// second): jobs run there one after the other, in the order they were handed over. It starts with
// the first job; at the end of the program it finishes the job under way, drops the others and joins.
class WorkerThread {
 public:
  static WorkerThread& Shared();
  WorkerThread() = default;
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Thread-safe.
  void Run(std::function<void()> job);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

// Runs `work` on the shared worker thread; its result reaches the main thread through the engine's
// mailbox, on a later frame. `work` must use only what it holds itself.
template <class Result>
Pending<Result> OnWorkerThread(std::function<Result()> work) {
  return Pending<Result>([&work](typename Pending<Result>::Deliver deliver) {
    WorkerThread::Shared().Run([work = std::move(work), deliver = std::move(deliver)] {
      Result result = work();
      Engine::Get().mailbox().Post([deliver, result = std::move(result)] { deliver(result); });
    });
  });
}

}  // namespace hatchery
