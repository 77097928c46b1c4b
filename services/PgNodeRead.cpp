/*
 * Reads a node's text in one read-only snapshot, sending the holder, tag and range lookups
 * together and taking the answers in that same order. If an ancestor's row holds the node, the
 * text comes from that row; otherwise readRows() builds it from the rows in the node's range. A
 * node that is not found is spooled as `null` and gets no tag.
 */
#include "PgNodeRead.h"

#include "PgTreeRows.h"
#include "TreeLookup.h"
#include "TreeRows.h"
#include "TreeText.h"

namespace hatchery::services {
namespace {

// Text gathered from rows before it goes to the spool.
constexpr std::size_t kPieceBytes = 64 * 1024;

}  // namespace

PgNodeRead::PgNodeRead(PgConnection& connection, const NodePath& path, const HidePredicate& hides,
                       const std::string& databaseId) {
  const std::string key = rowKey(path);
  const std::vector<std::string> ancestors = ancestorRowKeys(path);
  connection.queue("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
  sendHolderLookup(connection, ancestors);
  sendTagLookup(connection, key, ancestors);
  sendRangeWalk(connection, key, rangeEnd(key));
  connection.queue("COMMIT");
  connection.sync();
  const std::optional<Holder> holder = holderOf(connection.take());
  const std::string tag = tagText(databaseId, connection.take().number(0, 0));
  if (holder) {
    // No row lies below a holder: the walk finds nothing.
    const std::optional<std::string> text = heldNodeText(*holder, path, hides);
    if (text) tag_ = tag;
    spool_.append(text ? *text : "null");
    connection.takeRows([](const PgResult&, int) {});
  } else {
    readRows(connection, path, hides, tag);
  }
  connection.settle();
}

void PgNodeRead::readRows(PgConnection& connection, const NodePath& path, const HidePredicate& hides,
                          const std::string& tag) {
  const std::string key = rowKey(path);
  const bool hidden = hides && hides(path);
  TreeText text(path, key, hides);
  std::string piece;
  connection.takeRows([&](const PgResult& rows, int row) {
    // The first row proves the node exists, so the tag is set here. A hidden node becomes an empty
    // JSON string, and its remaining rows are read but ignored.
    if (!tag_) {
      tag_ = tag;
      if (hidden) piece = "\"\"";
    }
    if (hidden) return;
    text.row(rows.text(row, 0), rows.text(row, 1), piece);
    // The exchange leaves `piece` empty for the next rows.
    if (piece.size() >= kPieceBytes) spool_.append(std::exchange(piece, {}));
  });
  if (!tag_)
    piece = "null";
  else if (!hidden)
    text.finish(piece);
  spool_.append(piece);
}

}  // namespace hatchery::services
