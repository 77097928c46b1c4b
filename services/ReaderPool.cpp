#include "ReaderPool.h"

namespace hatchery::services {

ReaderPool::ReaderPool(std::filesystem::path file, std::size_t maxOpen,
                       std::function<void(TreeTable&)> prepare)
    : file_(std::move(file)), maxOpen_(maxOpen), prepare_(std::move(prepare)) {}

ReaderPool::Lease::~Lease() {
  if (table_) pool_->giveBack(std::move(table_));
}

ReaderPool::Lease ReaderPool::acquire() {
  {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || open_ < maxOpen_; });
    if (!idle_.empty()) {
      std::unique_ptr<TreeTable> table = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(table));
    }
    ++open_;
  }
  try {
    auto table = std::make_unique<TreeTable>(file_);
    prepare_(*table);
    return Lease(*this, std::move(table));
  } catch (...) {
    std::lock_guard lock(mutex_);
    --open_;
    returned_.notify_one();
    throw;
  }
}

void ReaderPool::giveBack(std::unique_ptr<TreeTable> table) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(table));
  }
  returned_.notify_one();
}

}  // namespace hatchery::services
