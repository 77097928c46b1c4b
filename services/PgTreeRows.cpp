/*
 * Turns the writer's lookups and changes into statements on the connection. takePrefetch() stores
 * answers by WriteJob pointer, and startWrite() points `answers_` at the job's entry if no earlier
 * write touched it. While it is set, lookups that match are answered from memory and puts and
 * written stamps are gathered; otherwise the gathered ones are queued first and lookups go to the
 * server. endWrite() records what was touched, flush() must run before the commit, and reset()
 * after the transaction ends.
 */
#include "PgTreeRows.h"

#include "PgTreeStatements.h"
#include "TreeRows.h"

namespace hatchery::services {
namespace {

// The start of the range strictly below a node: with the separator appended, the node's own row
// falls outside.
std::string below(const std::string& key) { return key + kKeySeparator; }

}  // namespace

// Both an empty result and a null first column mean that no ancestor holds the node.
std::optional<Holder> holderOf(const PgResult& result) {
  if (result.rows() == 0 || result.null(0, 0)) return std::nullopt;
  return Holder{std::string(result.text(0, 0)), std::string(result.text(0, 1))};
}

void sendHolderLookup(PgConnection& connection, const std::vector<std::string>& ancestorKeys) {
  PgParams params;
  connection.send(pg::kSelectHolder, params.textList(ancestorKeys));
}

// Takes the ancestors by value because the node's own key is appended to them for the lookup.
void sendTagLookup(PgConnection& connection, const std::string& key, std::vector<std::string> ancestorKeys) {
  ancestorKeys.push_back(key);
  PgParams params;
  connection.send(pg::kSelectTag, params.text(key).textList(ancestorKeys));
}

void sendRangeWalk(PgConnection& connection, const std::string& start, const std::string& end) {
  PgParams params;
  connection.send(pg::kSelectRange, params.text(start).text(end));
}

// Flattens the ancestors of all writes into one list, with `places` naming the write each belongs
// to: two writes with 2 and 1 ancestors give places 0, 0, 1. The same index comes back in the
// holders' first column.
void PgTreeRows::sendPrefetch(const std::vector<const WriteJob*>& writes) {
  std::vector<std::int64_t> places;
  std::vector<std::string> ancestors;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < writes.size(); ++i) {
    for (std::string& ancestor : ancestorRowKeys(writes[i]->path)) {
      places.push_back(static_cast<std::int64_t>(i));
      ancestors.push_back(std::move(ancestor));
    }
    keys.push_back(rowKey(writes[i]->path));
  }
  PgParams holders;
  connection_.send(pg::kPrefetchHolders, holders.numberList(places).textList(ancestors));
  PgParams below;
  connection_.send(pg::kPrefetchBelow, below.textList(keys));
}

void PgTreeRows::takePrefetch(const std::vector<const WriteJob*>& writes) {
  // Taken in the order sendPrefetch() sent them, and `writes` must be the same list in the same
  // order, as rows are matched to it by index.
  const PgResult found = connection_.take();
  const PgResult flags = connection_.take();
  for (std::size_t i = 0; i < writes.size(); ++i) {
    // Creates an entry for every write, even one without a holder; startWrite() finds it by the
    // job's address, so the jobs must not move in between.
    Answers& answers = prefetched_[writes[i]];
    const int row = static_cast<int>(i);
    answers.atOrBelow = flags.text(row, 0) == "t";
    answers.rowsBelow = flags.text(row, 1) == "t";
    answers.stampsBelow = flags.text(row, 2) == "t";
  }
  for (int row = 0; row < found.rows(); ++row)
    prefetched_[writes[static_cast<std::size_t>(found.number(row, 0))]].holder =
        Holder{std::string(found.text(row, 1)), std::string(found.text(row, 2))};
}

// Writing the separator as /, the key a/b/c is checked against written keys a, a/b and a/b/c, then
// against the first written key from a/b/c/ on.
bool PgTreeRows::untouched(const std::string& key, const Answers& answers) const {
  if (answers.holder && writtenHolders_.contains(answers.holder->key)) return false;
  // A write at the node or above it ...
  for (std::size_t at = 0; at <= key.size(); ++at)
    if ((at == key.size() || key[at] == kKeySeparator) && writtenKeys_.contains(key.substr(0, at)))
      return false;
  // ... or below it.
  const auto next = writtenKeys_.lower_bound(below(key));
  // The set is sorted, so the first key past the start decides: if it lies at or beyond the
  // range's end, nothing below was written.
  return next == writtenKeys_.end() || *next >= rangeEnd(key);
}

void PgTreeRows::startWrite(const WriteJob& job) {
  key_ = rowKey(job.path);
  holderKey_.reset();
  const auto found = prefetched_.find(&job);
  answers_ = found != prefetched_.end() && untouched(key_, found->second) ? &found->second : nullptr;
  // This write may read or change what earlier ones gathered.
  if (!answers_) flushGathered();
}

// Without these records a later write at, above or below this node would trust answers from before
// this one.
void PgTreeRows::endWrite() {
  writtenKeys_.insert(key_);
  if (holderKey_) writtenHolders_.insert(*holderKey_);
  answers_ = nullptr;
}

// Texts and versions pair with their keys by index, so each pair of lists is filled and cleared
// together.
void PgTreeRows::flushGathered() {
  if (!rowKeys_.empty()) {
    PgParams params;
    connection_.queue(pg::kPutRows, params.textList(rowKeys_).textList(rowTexts_));
  }
  if (!stampKeys_.empty()) {
    PgParams params;
    connection_.queue(pg::kStampWrittenRows, params.textList(stampKeys_).numberList(stampVersions_));
  }
  rowKeys_.clear();
  rowTexts_.clear();
  stampKeys_.clear();
  stampVersions_.clear();
}

// The map holds each ancestor once however many writes stamped it, so a batch sends one stamp per
// ancestor, after the gathered rows and stamps.
void PgTreeRows::flush() {
  flushGathered();
  if (ancestorStamps_.empty()) return;
  std::vector<std::string> keys;
  std::vector<std::int64_t> versions;
  for (const auto& [key, version] : ancestorStamps_) {
    keys.push_back(key);
    versions.push_back(version);
  }
  PgParams params;
  connection_.queue(pg::kStampAncestorRows, params.textList(keys).numberList(versions));
  ancestorStamps_.clear();
}

void PgTreeRows::reset() {
  rowKeys_.clear();
  rowTexts_.clear();
  stampKeys_.clear();
  stampVersions_.clear();
  prefetched_.clear();
  answers_ = nullptr;
  writtenKeys_.clear();
  writtenHolders_.clear();
  ancestorStamps_.clear();
}

std::optional<std::string> PgTreeRows::row(const std::string& key) {
  PgParams params;
  connection_.send(pg::kSelectRow, params.text(key));
  const PgResult result = connection_.take();
  if (result.rows() == 0) return std::nullopt;
  return std::string(result.text(0, 0));
}

std::optional<Holder> PgTreeRows::firstRow(std::vector<std::string> keys) {
  std::optional<Holder> holder;
  // A list as long as the current key is deep is taken to be that node's own ancestors, the only
  // ones the prefetch asked about.
  if (answers_ && keys.size() == rowDepth(key_)) {
    holder = answers_->holder;
  } else {
    sendHolderLookup(connection_, keys);
    holder = holderOf(connection_.take());
  }
  // Remembered even when the answer was prefetched, so endWrite() can mark the holder's row as
  // touched for later writes.
  if (holder) holderKey_ = holder->key;
  return holder;
}

// Only two ranges were prefetched, the node with everything below it and what lies strictly below;
// any other goes to the server.
bool PgTreeRows::anyRow(const std::string& start, const std::string& end) {
  if (answers_ && start == key_ && end == rangeEnd(key_)) return answers_->atOrBelow;
  if (answers_ && start == below(key_) && end == rangeEnd(key_)) return answers_->rowsBelow;
  PgParams params;
  connection_.send(pg::kSelectAny, params.text(start).text(end));
  return connection_.take().rows() > 0;
}

void PgTreeRows::put(const std::string& key, std::string_view text) {
  if (answers_) {
    rowKeys_.push_back(key);
    rowTexts_.emplace_back(text);
    return;
  }
  PgParams params;
  connection_.queue(pg::kPutRow, params.text(key).text(text));
}

void PgTreeRows::erase(const std::string& key) {
  PgParams params;
  connection_.queue(pg::kDeleteRow, params.text(key));
}

// The delete is left out when the prefetched answers show the range empty.
void PgTreeRows::eraseRange(const std::string& start, const std::string& end) {
  if (answers_ && end == rangeEnd(key_) &&
      ((start == key_ && !answers_->atOrBelow) || (start == below(key_) && !answers_->rowsBelow)))
    return;  // nothing there
  PgParams params;
  connection_.queue(pg::kDeleteRange, params.text(start).text(end));
}

std::int64_t PgTreeRows::tagVersion(const std::string& key, const std::vector<std::string>& ancestorKeys) {
  // Conditional writes are few: asked for on their own. What untouched writes gathered lies
  // elsewhere in the tree, so it need not be written first.
  sendTagLookup(connection_, key, ancestorKeys);
  // A newer stamp may still wait in memory: with 7 from the server and 9 in `ancestorStamps_`, the
  // result is 9.
  std::int64_t version = connection_.take().number(0, 0);
  if (const auto stamped = ancestorStamps_.find(key); stamped != ancestorStamps_.end())
    version = std::max(version, stamped->second);
  return version;
}

void PgTreeRows::stampWritten(const std::string& key, std::int64_t version) {
  ancestorStamps_.erase(key);  // this later stamp sets the tree stamp too
  if (answers_) {
    stampKeys_.push_back(key);
    stampVersions_.push_back(version);
    return;
  }
  PgParams params;
  connection_.queue(pg::kStampWritten, params.text(key).number(version));
}

// Only the latest version per key is kept; nothing is sent until flush().
void PgTreeRows::stampAncestor(const std::string& key, std::int64_t version) {
  ancestorStamps_[key] = version;
}

void PgTreeRows::eraseStamps(const std::string& start, const std::string& end) {
  // Waiting stamps in the range go first, even if the delete below is skipped, or flush() would
  // write them back.
  ancestorStamps_.erase(ancestorStamps_.lower_bound(start), ancestorStamps_.lower_bound(end));
  if (answers_ && start == below(key_) && end == rangeEnd(key_) && !answers_->stampsBelow) return;
  PgParams params;
  connection_.queue(pg::kDeleteStamps, params.text(start).text(end));
}

}  // namespace hatchery::services
