#include "SqliteNodeRead.h"

#include "TreeLookup.h"
#include "TreeRows.h"

namespace hatchery::services {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

}  // namespace

SqliteNodeRead::SqliteNodeRead(ReaderPool::Lease lease, const NodePath& path, HidePredicate hides,
                               const std::string& databaseId)
    : lease_(std::move(lease)), path_(path), hides_(std::move(hides)), key_(rowKey(path)) {
  lease_->beginRead();
  open_ = true;
  if (std::optional<Holder> holder = findHolder(*lease_, path_)) {
    if (std::optional<std::string> text = heldNodeText(*holder, path_, hides_)) {
      tag_ = tagOf(*lease_, path_, databaseId);
      single_ = std::move(*text);
    } else {
      single_ = "null";
    }
    end();
    return;
  }
  walk_.emplace(*lease_, key_, rangeEnd(key_));
  more_ = walk_->next();
  if (!more_) {
    single_ = "null";
    end();
    return;
  }
  tag_ = tagOf(*lease_, path_, databaseId);
  if (hides_ && hides_(path_)) {
    single_ = "\"\"";
    end();
    return;
  }
  text_.emplace(path_, key_, hides_);
}

SqliteNodeRead::~SqliteNodeRead() {
  walk_.reset();
  if (open_) lease_->connection().rollback();
}

void SqliteNodeRead::end() {
  walk_.reset();
  text_.reset();
  lease_->endRead();
  open_ = false;
}

bool SqliteNodeRead::next(std::string& out) {
  if (!text_) {
    if (singleDone_) return false;
    singleDone_ = true;
    out += single_;
    return true;
  }
  const std::size_t start = out.size();
  while (more_ && out.size() - start < kPieceBytes) {
    text_->row(walk_->key(), walk_->text(), out);
    more_ = walk_->next();
  }
  if (!more_) {
    text_->finish(out);
    end();
    singleDone_ = true;
  }
  return true;
}

}  // namespace hatchery::services
