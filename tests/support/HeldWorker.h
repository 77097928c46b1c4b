#pragma once
#include <future>

#include "platform/engine/WorkerThread.h"

namespace hatchery::test {

// Keeps the shared worker thread busy with a job of its own until released (at the latest when it
// goes), so the work handed over meanwhile waits behind it.
class HeldWorker {
 public:
  HeldWorker() {
    WorkerThread::Shared().Run([gate = gate_.get_future().share()] { gate.wait(); });
  }
  ~HeldWorker() { Release(); }
  HeldWorker(const HeldWorker&) = delete;
  HeldWorker& operator=(const HeldWorker&) = delete;

  void Release() {
    if (released_) return;
    released_ = true;
    gate_.set_value();
  }

 private:
  std::promise<void> gate_;
  bool released_ = false;
};

}  // namespace hatchery::test
