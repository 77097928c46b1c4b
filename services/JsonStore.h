#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NodePath.h"

namespace hatchery::services {

// The JSON tree in SQLite. Safe to call from many threads: reads run side by side on their own
// connections, writes go one at a time, and every call is one transaction.
class JsonStore {
public:
    explicit JsonStore(const std::filesystem::path& file);
    ~JsonStore();
    JsonStore(const JsonStore&) = delete;
    JsonStore& operator=(const JsonStore&) = delete;

    // The subtree's JSON text, "null" when the node is missing.
    std::string read(const NodePath& path);
    // Replaces the subtree, creating missing parents; null or {} removes it.
    void write(const NodePath& path, const nlohmann::json& value);
    void remove(const NodePath& path);
    // Writes only when the node is missing; returns whether it wrote.
    bool writeIfMissing(const NodePath& path, const nlohmann::json& value);

private:
    struct Session;
    std::unique_ptr<Session> takeReader();
    void giveBack(std::unique_ptr<Session> reader);

    std::filesystem::path file_;
    std::unique_ptr<Session> writer_;
    std::mutex writeMutex_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Session>> idleReaders_;
};

}  // namespace hatchery::services
