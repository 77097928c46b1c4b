#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "NodePath.h"
#include "StoreError.h"

namespace hatchery::services {

// True for a key's full path from the root whose value a read serves as "".
using HidePredicate = std::function<bool(const NodePath& keyPath)>;

// One read as of one moment: later writes do not show in it, and it never delays them.
class NodeRead {
 public:
  virtual ~NodeRead() = default;
  // The node's entity tag (a quoted string), nullopt when the node is missing.
  virtual const std::optional<std::string>& tag() const = 0;
  // Appends the next piece of the node's JSON text ("null" for a missing node); false when the
  // text is complete. Throws StoreError.
  virtual bool next(std::string& out) = 0;
};

// What a conditional write asks for, as If-Match and If-None-Match lists of tags ("*" for any).
struct WriteCondition {
  std::optional<std::string> ifMatch;
  std::optional<std::string> ifNoneMatch;
};

struct WriteOutcome {
  enum class Kind { Committed, PreconditionFailed, DiskFull, Failed };
  Kind kind = Kind::Committed;
  std::optional<std::string> tag;  // Committed: the node's new tag, nullopt when it is gone
  std::string message;             // DiskFull, Failed: the storage's own words, for the log
};

// The JSON tree. A node is reached by its keys from the root; a write replaces a whole subtree and
// creates the parents it needs; an empty object or null is no node. Arrays are objects with the
// keys 0 to n-1. Every write is atomic, its condition checked in the same step, and committed
// before it is answered. Safe to call from any thread.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::unique_ptr<NodeRead> read(const NodePath& path, HidePredicate hides) = 0;
  // Replaces the node with `text` (JSON from storedText(), "null" removes it); `done` runs once,
  // on a thread of the store, when the write is committed or refused.
  virtual void write(NodePath path, std::string text, WriteCondition condition,
                     std::function<void(const WriteOutcome&)> done) = 0;
};

// Writes and waits for the outcome; for start-up work, never on a thread that serves requests.
WriteOutcome writeAndWait(Store& store, NodePath path, std::string text, WriteCondition condition = {});
// The whole JSON text of a read.
std::string readAll(NodeRead& read);

}  // namespace hatchery::services
