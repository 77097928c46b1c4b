#pragma once
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "TreeTable.h"

namespace hatchery::services {

// Read connections, each reading its own snapshot of the write-ahead log, so readers never wait
// for the writer nor the writer for them. Opened as needed up to a cap; a read past the cap waits
// for one to come back.
class ReaderPool {
 public:
  // `prepare` runs once on each new connection.
  ReaderPool(std::filesystem::path file, std::size_t maxOpen, std::function<void(TreeTable&)> prepare);

  class Lease {
   public:
    Lease(ReaderPool& pool, std::unique_ptr<TreeTable> table) : pool_(&pool), table_(std::move(table)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    TreeTable& operator*() const { return *table_; }
    TreeTable* operator->() const { return table_.get(); }

   private:
    ReaderPool* pool_;
    std::unique_ptr<TreeTable> table_;
  };

  Lease acquire();

 private:
  void giveBack(std::unique_ptr<TreeTable> table);

  std::filesystem::path file_;
  std::size_t maxOpen_;
  std::function<void(TreeTable&)> prepare_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<TreeTable>> idle_;
  std::size_t open_ = 0;
};

}  // namespace hatchery::services
