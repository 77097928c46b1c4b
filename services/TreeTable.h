#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "SqliteConnection.h"
#include "TreeStorage.h"

namespace hatchery::services {

// One connection to the tree's tables with their prepared statements: `nodes` holds the rows of
// subtrees, `stamps` the versions that make entity tags, `meta` the database's id and last version.
// Used by one thread at a time.
class TreeTable final : public TreeStorage {
 public:
  explicit TreeTable(const std::filesystem::path& file);

  SqliteConnection& connection() { return connection_; }
  // A read transaction, with statements prepared once: reads are many and small.
  void beginRead();
  void endRead();

  std::optional<std::string> row(const std::string& key) override;
  std::optional<Holder> firstRow(std::vector<std::string> keys) override;
  bool anyRow(const std::string& start, const std::string& end) override;
  // Steps through the rows in [start, end) in key order; one walk at a time.
  class Walk {
   public:
    Walk(TreeTable& table, std::string start, std::string end);
    bool next();
    std::string_view key() const { return statement_->column(0); }
    std::string_view text() const { return statement_->column(1); }

   private:
    Use statement_;
    std::string start_;
    std::string end_;
  };

  void put(const std::string& key, std::string_view text) override;
  void erase(const std::string& key) override;
  void eraseRange(const std::string& start, const std::string& end) override;

  std::int64_t tagVersion(const std::string& key, const std::vector<std::string>& ancestorKeys) override;
  void stampWritten(const std::string& key, std::int64_t version) override;
  void stampAncestor(const std::string& key, std::int64_t version) override;
  void eraseStamps(const std::string& start, const std::string& end) override;

  int pageSize();
  std::int64_t freePages();  // pages inside the file left free by deletes, for later writes
  std::string databaseId();
  std::int64_t lastVersion();
  void setLastVersion(std::int64_t version);

 private:
  std::int64_t stamp(Statement& select, const std::string& key);

  SqliteConnection connection_;
  Statement begin_;
  Statement commit_;
  Statement selectKey_;
  Statement selectAny_;
  Statement selectRange_;
  Statement update_;
  Statement insert_;
  Statement deleteKey_;
  Statement deleteRange_;
  Statement selectTree_;
  Statement selectWhole_;
  Statement upsertWritten_;
  Statement upsertAncestor_;
  Statement deleteStamps_;
  Statement selectMeta_;
  Statement upsertMeta_;
};

}  // namespace hatchery::services
