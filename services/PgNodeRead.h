#pragma once
#include <optional>
#include <string>

#include "PgConnection.h"
#include "ReadSpool.h"
#include "Store.h"

namespace hatchery::services {

// A read in one PostgreSQL snapshot: the holder, the tag and the node's rows are asked for at
// once, so a read costs one round trip, and its whole text is kept before the connection is given
// back, so a client that reads slowly holds no connection.
class PgNodeRead final : public NodeRead {
 public:
  // Reads the node; throws StoreError.
  PgNodeRead(PgConnection& connection, const NodePath& path, const HidePredicate& hides,
             const std::string& databaseId);

  const std::optional<std::string>& tag() const override { return tag_; }
  bool next(std::string& out) override { return spool_.next(out); }

 private:
  void readRows(PgConnection& connection, const NodePath& path, const HidePredicate& hides,
                const std::string& tag);

  std::optional<std::string> tag_;
  ReadSpool spool_;
};

}  // namespace hatchery::services
