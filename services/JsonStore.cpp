/*
 * Sends every change through one GroupCommit, whose callback copies the resulting rows into
 * MemoryRows, where reads are answered.
 */
#include "JsonStore.h"

namespace hatchery::services {

JsonStore::JsonStore(const std::filesystem::path& file) {
  auto session = std::make_unique<StoreSession>(file);
  // Load the rows before the session moves into the writer. The callbacks use memory_ and writer_,
  // so members are destroyed in reverse: checkpointer, writer, memory.
  memory_ = std::make_unique<MemoryRows>(session->allRows());
  writer_ = std::make_unique<GroupCommit>(
      std::move(session), [this](RowChanges&& changes) { memory_->apply(std::move(changes)); });
  checkpointer_ = std::make_unique<Checkpointer>(file, [this] { writer_->requestCheckpoint(); });
}

JsonStore::~JsonStore() = default;

std::string JsonStore::read(const NodePath& path) const { return memory_->read(path); }

void JsonStore::write(const NodePath& path, const std::string& text) {
  writer_->run([&](StoreSession& session) { session.write(path, text); });
}

void JsonStore::remove(const NodePath& path) { write(path, "null"); }

bool JsonStore::writeIfMissing(const NodePath& path, const std::string& text) {
  bool wrote = false;
  writer_->run([&](StoreSession& session) {
    // Checking inside the writer's job leaves no gap for another write.
    wrote = session.read(path) == "null";
    if (wrote) session.write(path, text);
  });
  return wrote;
}

}  // namespace hatchery::services
