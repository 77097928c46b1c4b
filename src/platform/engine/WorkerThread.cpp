#include "platform/engine/WorkerThread.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace hatchery {

namespace {
// A failed job is logged on the main thread, where the log's hook lives.
void RunOne(const std::function<void()>& job) {
  std::string failure;
  try {
    job();
    return;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown error";
  }
  Engine::Get().mailbox().Post([failure] { Log::Error("worker thread job failed: " + failure); });
}
}  // namespace

WorkerThread& WorkerThread::Shared() {
  static WorkerThread worker;
  return worker;
}

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::Run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

void WorkerThread::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    RunOne(job);
  }
}

}  // namespace hatchery
