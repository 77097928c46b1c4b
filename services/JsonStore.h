#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "Checkpointer.h"
#include "GroupCommit.h"
#include "MemoryRows.h"
#include "NodePath.h"

namespace hatchery::services {

// The JSON tree, stored in SQLite and read from an exact copy in memory. Safe to call from many
// threads: reads run side by side, writes go through one writer, and each write is atomic and
// committed to disk before it returns.
class JsonStore {
 public:
  explicit JsonStore(const std::filesystem::path& file);
  ~JsonStore();
  JsonStore(const JsonStore&) = delete;
  JsonStore& operator=(const JsonStore&) = delete;

  // The subtree's JSON text, "null" when the node is missing.
  std::string read(const NodePath& path) const;
  // Replaces the subtree with `text` (from storedText()), creating missing parents; "null"
  // removes it.
  void write(const NodePath& path, const std::string& text);
  void remove(const NodePath& path);
  // Writes only when the node is missing; returns whether it wrote.
  bool writeIfMissing(const NodePath& path, const std::string& text);

 private:
  std::unique_ptr<MemoryRows> memory_;
  std::unique_ptr<GroupCommit> writer_;
  std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace hatchery::services
