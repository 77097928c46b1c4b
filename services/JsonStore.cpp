#include "JsonStore.h"

namespace hatchery::services {

JsonStore::JsonStore(const std::filesystem::path& file) {
    auto session = std::make_unique<StoreSession>(file);
    memory_ = std::make_unique<MemoryRows>(session->allRows());
    writer_ = std::make_unique<GroupCommit>(std::move(session),
                                            [this](RowChanges&& changes) { memory_->apply(std::move(changes)); });
    checkpointer_ = std::make_unique<Checkpointer>(file);
}

JsonStore::~JsonStore() = default;

std::string JsonStore::read(const NodePath& path) const { return memory_->read(path); }

std::string JsonStore::write(const NodePath& path, const nlohmann::json& value) {
    const nlohmann::json stored = storedForm(value);  // may refuse a key before any change
    std::string text = stored.dump();
    writer_->run([&](StoreSession& session) { session.write(path, stored, text); });
    return text;
}

void JsonStore::remove(const NodePath& path) { write(path, nullptr); }

bool JsonStore::writeIfMissing(const NodePath& path, const nlohmann::json& value) {
    const nlohmann::json stored = storedForm(value);
    const std::string text = stored.dump();
    bool wrote = false;
    writer_->run([&](StoreSession& session) {
        wrote = session.read(path) == "null";
        if (wrote) session.write(path, stored, text);
    });
    return wrote;
}

}  // namespace hatchery::services
