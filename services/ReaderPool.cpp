/*
 * Lends out table connections and takes them back: acquire prefers an idle one, opens a new one
 * below the cap, and otherwise waits until a Lease is destroyed.
 */
#include "ReaderPool.h"

namespace hatchery::services {

ReaderPool::ReaderPool(std::filesystem::path file, std::size_t maxOpen,
                       std::function<void(TreeTable&)> prepare)
    : shared_(std::make_shared<Shared>()) {
  shared_->file = std::move(file);
  shared_->maxOpen = maxOpen;
  shared_->prepare = std::move(prepare);
}

ReaderPool::Lease::~Lease() {
  // Empty after a move: the lease moved to gives the table back.
  if (!table_) return;
  {
    std::lock_guard lock(pool_->mutex);
    pool_->idle.push_back(std::move(table_));
  }
  pool_->returned.notify_one();
}

ReaderPool::Lease ReaderPool::acquire() {
  Shared& pool = *shared_;
  {
    std::unique_lock lock(pool.mutex);
    pool.returned.wait(lock, [&] { return !pool.idle.empty() || pool.open < pool.maxOpen; });
    if (!pool.idle.empty()) {
      std::unique_ptr<TreeTable> table = std::move(pool.idle.back());
      pool.idle.pop_back();
      return Lease(shared_, std::move(table));
    }
    // The place is taken before the lock is released, so the opening runs unlocked without passing
    // the cap; a failure gives the place back and wakes a waiter.
    ++pool.open;
  }
  try {
    auto table = std::make_unique<TreeTable>(pool.file);
    pool.prepare(*table);
    return Lease(shared_, std::move(table));
  } catch (...) {
    std::lock_guard lock(pool.mutex);
    --pool.open;
    pool.returned.notify_one();
    throw;
  }
}

}  // namespace hatchery::services
