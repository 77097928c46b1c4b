#include "PgPool.h"

namespace hatchery::services {

PgPool::PgPool(std::string connection, std::size_t most) : connection_(std::move(connection)), most_(most) {}

PgPool::Lease::~Lease() {
  if (connection_) pool_->giveBack(std::move(connection_));
}

void PgPool::giveBack(std::unique_ptr<PgConnection> connection) {
  // An operation that failed half-way leaves results due, a transaction open or a lost connection.
  if (!connection->healthy() && !connection->recover()) connection.reset();
  {
    std::lock_guard lock(mutex_);
    if (connection)
      idle_.push_back(std::move(connection));
    else
      --open_;
  }
  returned_.notify_one();
}

PgPool::Lease PgPool::acquire() {
  std::unique_ptr<PgConnection> idle;
  {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return !idle_.empty() || open_ < most_; });
    if (!idle_.empty()) {
      idle = std::move(idle_.back());
      idle_.pop_back();
    } else {
      ++open_;
    }
  }
  // One the database ended while it lay idle is made again before it serves; failing that, a new
  // one takes its place.
  if (idle && (idle->healthy() || idle->recover())) return Lease(*this, std::move(idle));
  idle.reset();
  try {
    return Lease(*this, connect());
  } catch (...) {
    std::lock_guard lock(mutex_);
    --open_;
    returned_.notify_one();
    throw;
  }
}

}  // namespace hatchery::services
