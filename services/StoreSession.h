#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "NodePath.h"
#include "RowChange.h"
#include "SqliteConnection.h"
#include "TreeRows.h"

namespace hatchery::services {

// The writer's connection with its prepared statements. Every read and write runs inside
// transaction(); the row changes of the last committed transaction are kept for takeChanges().
class StoreSession {
 public:
  explicit StoreSession(const std::filesystem::path& file);

  // Every row, for the in-memory copy.
  std::map<std::string, std::string, std::less<>> allRows();
  // The node's JSON text as this transaction sees it, "null" when it is missing.
  std::string read(const NodePath& path);
  // Replaces the node with `text`, JSON in stored form; "null" removes it.
  void write(const NodePath& path, const std::string& text);

  template <typename Work>
  void transaction(Work&& work) {
    changes_.clear();
    connection_.execute("BEGIN IMMEDIATE");
    try {
      work();
      connection_.execute("COMMIT");
    } catch (...) {
      connection_.execute("ROLLBACK");
      changes_.clear();
      throw;
    }
  }

  RowChanges takeChanges() { return std::move(changes_); }
  // Copies the whole log back into the database file; call outside a transaction.
  void checkpoint();

 private:
  const std::string* findRow(const std::string& key);
  std::vector<TreeRow> rowsFrom(const std::string& key);
  void put(const std::string& key, const std::string& text);
  void erase(const std::string& key);
  void eraseRange(const std::string& start, const std::string& end);

  SqliteConnection connection_;
  Statement selectKey_;
  Statement selectRange_;
  Statement deleteRange_;
  Statement update_;
  Statement insert_;
  Statement deleteKey_;
  std::string found_;
  RowChanges changes_;
};

}  // namespace hatchery::services
