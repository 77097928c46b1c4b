/*
 * Checks a write's condition against the tag from before the write, then takes one of three ways:
 * change the row above that holds the node, erase the node's rows, or replace them with a single
 * row. Stamping comes last and uses the same version as the returned tag. A failed condition, or
 * the removal of a missing node, returns before any row or stamp is touched.
 */
#include "TreeWriter.h"

#include "TreeLookup.h"
#include "TreeRows.h"
#include "WriteCondition.h"

namespace hatchery::services {
namespace {

// Past this a row is split rather than rewritten for a write below it.
constexpr std::size_t kSplitBytes = 16 * 1024;

}  // namespace

WriteOutcome TreeWriter::apply(const WriteJob& job, std::int64_t version) {
  const NodePath& path = job.path;
  const std::string key = rowKey(path);
  std::optional<Holder> holder = findHolder(table_, path);
  nlohmann::json holderDoc;
  bool exists = false;
  const bool conditional = job.condition.ifMatch || job.condition.ifNoneMatch;
  // Inside a holder the node exists only if the keys past the holder's depth lead to a non-null
  // value; without one, any row in the key's range counts.
  if (holder) {
    holderDoc = nlohmann::json::parse(holder->text);
    exists = !valueAt(holderDoc, path.keys, rowDepth(holder->key)).is_null();
  } else if (conditional || job.removes()) {  // a plain write need not know
    exists = table_.anyRow(key, rangeEnd(key));
  }
  WriteOutcome outcome;
  if (conditional && !conditionHolds(job.condition, exists ? std::optional(tagOf(table_, path, databaseId_))
                                                           : std::nullopt)) {
    outcome.kind = WriteOutcome::Kind::PreconditionFailed;
    return outcome;
  }
  if (job.removes() && !exists) return outcome;  // nothing changes, so no tag does

  if (holder) {
    writeBelow(std::move(holder->key), std::move(holderDoc), holder->text.size(), job);
  } else if (job.removes()) {
    table_.eraseRange(key, rangeEnd(key));
  } else {
    table_.eraseRange(key + kKeySeparator, rangeEnd(key));  // rows below; the node's own is updated
    table_.put(key, job.text);
  }
  stamp(job, version);
  if (!job.removes()) outcome.tag = tagText(databaseId_, version);
  return outcome;
}

// Walks down from the holder, splitting while the document is a large object. For
// Players/bob/coins in a 20 KiB Players row, that row goes, every other player gets a row, and
// bob's document is carried on; if that is small, coins is set in it and it is stored as bob's
// row.
void TreeWriter::writeBelow(std::string holderKey, nlohmann::json doc, std::size_t size,
                            const WriteJob& job) {
  const std::vector<std::string>& keys = job.path.keys;
  std::size_t depth = rowDepth(holderKey);
  while (doc.is_object() && size > kSplitBytes) {
    table_.erase(holderKey);
    const std::string& onPath = keys[depth];
    nlohmann::json child;
    for (auto& [childKey, value] : doc.items()) {
      if (childKey == onPath)
        child = std::move(value);
      else
        table_.put(holderKey + kKeySeparator + childKey, value.dump());
    }
    holderKey += kKeySeparator;
    holderKey += onPath;
    ++depth;
    // Either the node itself was reached or nothing exists further down, so its text can be stored
    // as a row directly; for a removal, leaving the child out of the new rows was enough.
    if (depth == keys.size() || child.is_null()) {
      if (!job.removes()) table_.put(rowKey(job.path), job.text);
      return;
    }
    doc = std::move(child);
    size = doc.dump().size();
  }
  setValueAt(doc, keys, depth, job.removes() ? nlohmann::json() : nlohmann::json::parse(job.text));
  // A removal can empty the document, and then no row may stay behind.
  if (doc.is_null())
    table_.erase(holderKey);
  else
    table_.put(holderKey, doc.dump());
}

void TreeWriter::stamp(const WriteJob& job, std::int64_t version) {
  const std::string key = rowKey(job.path);
  if (job.removes()) {
    table_.eraseStamps(key, rangeEnd(key));
  } else {
    // Starts past the node's own key, whose stamp the next line sets; a removal drops that one
    // too.
    table_.eraseStamps(key + kKeySeparator, rangeEnd(key));
    table_.stampWritten(key, version);
  }
  for (const auto& ancestor : ancestorRowKeys(job.path)) table_.stampAncestor(ancestor, version);
}

}  // namespace hatchery::services
