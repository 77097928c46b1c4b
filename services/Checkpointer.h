#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "SqliteConnection.h"

namespace hatchery::services {

// Copies the write-ahead log back into the database file on a thread of its own. Left to the
// writer, a checkpoint (with its disk flushes) would run inside some unlucky request and stall
// every write queued behind it.
class Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    void run();

    SqliteConnection connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace hatchery::services
