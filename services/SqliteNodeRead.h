#pragma once
#include <optional>
#include <string>

#include "ReaderPool.h"
#include "Store.h"
#include "TreeText.h"

namespace hatchery::services {

// A read in one SQLite read transaction: a node inside a row comes out at once, a node of many
// rows one row at a time, so a collection of any size is read with the memory of one row.
class SqliteNodeRead final : public NodeRead {
 public:
  SqliteNodeRead(ReaderPool::Lease lease, const NodePath& path, HidePredicate hides,
                 const std::string& databaseId);
  ~SqliteNodeRead() override;

  const std::optional<std::string>& tag() const override { return tag_; }
  bool next(std::string& out) override;

 private:
  void end();

  ReaderPool::Lease lease_;
  NodePath path_;
  HidePredicate hides_;
  std::string key_;
  std::optional<std::string> tag_;
  std::string single_;  // the whole text, when known at once
  bool singleDone_ = false;
  std::optional<TreeTable::Walk> walk_;
  std::optional<TreeText> text_;
  bool more_ = false;
  bool open_ = false;
};

}  // namespace hatchery::services
