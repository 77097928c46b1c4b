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
// for one to come back. A lease may outlive the pool (a reply still streaming at shutdown).
class ReaderPool {
 public:
  // `prepare` runs once on each new connection.
  ReaderPool(std::filesystem::path file, std::size_t maxOpen, std::function<void(TreeTable&)> prepare);

  struct Shared;
  class Lease {
   public:
    Lease(std::shared_ptr<Shared> pool, std::unique_ptr<TreeTable> table)
        : pool_(std::move(pool)), table_(std::move(table)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    TreeTable& operator*() const { return *table_; }
    TreeTable* operator->() const { return table_.get(); }

   private:
    std::shared_ptr<Shared> pool_;
    std::unique_ptr<TreeTable> table_;
  };

  Lease acquire();

 private:
  std::shared_ptr<Shared> shared_;
};

struct ReaderPool::Shared {
  std::filesystem::path file;
  std::size_t maxOpen = 0;
  std::function<void(TreeTable&)> prepare;
  std::mutex mutex;
  std::condition_variable returned;
  std::vector<std::unique_ptr<TreeTable>> idle;
  std::size_t open = 0;
};

}  // namespace hatchery::services
