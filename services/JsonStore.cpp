#include "JsonStore.h"

#include "SqliteConnection.h"
#include "TreeRows.h"

namespace hatchery::services {
namespace {

// Runs a statement once and leaves it ready for the next use, whatever happens.
class Use {
public:
    explicit Use(Statement& statement) : statement_(statement) {}
    ~Use() { statement_.reset(); }
    Statement* operator->() { return &statement_; }

private:
    Statement& statement_;
};

std::string rangeEnd(const std::string& key) { return key + kRangeEnd; }

}  // namespace

struct JsonStore::Session {
    explicit Session(const std::filesystem::path& file)
        : connection(file),
          selectRange(connection.handle(), "SELECT key, value FROM nodes WHERE key >= ?1 AND key < ?2 ORDER BY key"),
          anyInRange(connection.handle(), "SELECT 1 FROM nodes WHERE key >= ?1 AND key < ?2 LIMIT 1"),
          deleteKey(connection.handle(), "DELETE FROM nodes WHERE key = ?1"),
          deleteRange(connection.handle(), "DELETE FROM nodes WHERE key >= ?1 AND key < ?2"),
          insert(connection.handle(), "INSERT INTO nodes(key, value) VALUES(?1, ?2)") {}

    std::vector<TreeRow> rowsAt(const std::string& key) {
        std::vector<TreeRow> rows;
        const std::string end = rangeEnd(key);
        Use select(selectRange);
        select->bind(1, key).bind(2, end);
        while (select->step()) rows.emplace_back(select->column(0), select->column(1));
        return rows;
    }

    bool exists(const std::string& key) {
        const std::string end = rangeEnd(key);
        Use probe(anyInRange);
        probe->bind(1, key).bind(2, end);
        return probe->step();
    }

    void replace(const NodePath& path, const std::string& key, const std::vector<TreeRow>& rows) {
        for (const auto& ancestor : ancestorRowKeys(path)) {
            Use erase(deleteKey);
            erase->bind(1, ancestor).step();
        }
        const std::string end = rangeEnd(key);
        {
            Use erase(deleteRange);
            erase->bind(1, key).bind(2, end).step();
        }
        for (const auto& [rowKey, text] : rows) {
            Use add(insert);
            add->bind(1, rowKey).bind(2, text).step();
        }
    }

    template <typename Change>
    void transaction(Change&& change) {
        connection.execute("BEGIN IMMEDIATE");
        try {
            change();
            connection.execute("COMMIT");
        } catch (...) {
            connection.execute("ROLLBACK");
            throw;
        }
    }

    SqliteConnection connection;
    Statement selectRange;
    Statement anyInRange;
    Statement deleteKey;
    Statement deleteRange;
    Statement insert;
};

namespace {

void createSchema(const std::filesystem::path& file) {
    SqliteConnection connection(file);
    connection.execute("CREATE TABLE IF NOT EXISTS nodes(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
}

}  // namespace

JsonStore::JsonStore(const std::filesystem::path& file) : file_(file) {
    createSchema(file_);
    writer_ = std::make_unique<Session>(file_);
}

JsonStore::~JsonStore() = default;

std::unique_ptr<JsonStore::Session> JsonStore::takeReader() {
    {
        std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            auto reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    return std::make_unique<Session>(file_);
}

void JsonStore::giveBack(std::unique_ptr<Session> reader) {
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
}

std::string JsonStore::read(const NodePath& path) {
    const std::string key = rowKey(path);
    auto reader = takeReader();
    std::vector<TreeRow> rows = reader->rowsAt(key);  // one statement: one consistent snapshot
    giveBack(std::move(reader));
    if (rows.size() == 1 && rows.front().first == key) return std::move(rows.front().second);
    return assembleTree(key, rows).dump();
}

void JsonStore::write(const NodePath& path, const nlohmann::json& value) {
    const std::string key = rowKey(path);
    const std::vector<TreeRow> rows = flattenTree(key, value);  // may refuse a key before any change
    std::lock_guard lock(writeMutex_);
    writer_->transaction([&] { writer_->replace(path, key, rows); });
}

void JsonStore::remove(const NodePath& path) { write(path, nullptr); }

bool JsonStore::writeIfMissing(const NodePath& path, const nlohmann::json& value) {
    const std::string key = rowKey(path);
    const std::vector<TreeRow> rows = flattenTree(key, value);
    std::lock_guard lock(writeMutex_);
    bool wrote = false;
    writer_->transaction([&] {
        if (writer_->exists(key)) return;
        writer_->replace(path, key, rows);
        wrote = true;
    });
    return wrote;
}

}  // namespace hatchery::services
