#include "Checkpointer.h"

#include <sqlite3.h>

#include <chrono>

namespace hatchery::services {

namespace {

constexpr int kLongLogFrames = 32768;  // 128 MiB of 4 KiB pages

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file, std::function<void()> onLongLog,
                           std::function<void()> housekeeping)
    : onLongLog_(std::move(onLongLog)),
      housekeeping_(std::move(housekeeping)),
      connection_(file),
      thread_([this] { run(); }) {}

Checkpointer::~Checkpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Checkpointer::run() {
  std::unique_lock lock(mutex_);
  int passes = 0;
  while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
    lock.unlock();
    // Passive: never waits for readers or writers; what it cannot copy now it copies next time.
    int logFrames = 0;
    sqlite3_wal_checkpoint_v2(connection_.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
    if (logFrames > kLongLogFrames) onLongLog_();
    if (++passes % 20 == 0) housekeeping_();
    lock.lock();
  }
}

}  // namespace hatchery::services
