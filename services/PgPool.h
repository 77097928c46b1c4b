#pragma once
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PgConnection.h"

namespace hatchery::services {

// The connections of one services instance to its PostgreSQL database, opened as needed up to a
// cap and shared by reads and the account store; an operation past the cap waits for one to come
// back. Nothing holds a connection longer than its own statements take.
class PgPool {
 public:
  PgPool(std::string connection, std::size_t most);
  PgPool(const PgPool&) = delete;
  PgPool& operator=(const PgPool&) = delete;

  class Lease {
   public:
    Lease(PgPool& pool, std::unique_ptr<PgConnection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    Lease(Lease&& other) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    PgConnection& operator*() const { return *connection_; }
    PgConnection* operator->() const { return connection_.get(); }

   private:
    PgPool* pool_;
    std::unique_ptr<PgConnection> connection_;
  };

  // Throws StoreError when no connection can be made.
  Lease acquire();
  // A connection of its own, outside the cap (the writer's).
  std::unique_ptr<PgConnection> connect() const { return std::make_unique<PgConnection>(connection_); }
  std::size_t most() const { return most_; }

 private:
  void giveBack(std::unique_ptr<PgConnection> connection);

  std::string connection_;
  std::size_t most_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace hatchery::services
