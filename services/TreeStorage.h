#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hatchery::services {

// The row of a proper ancestor that holds a node inside its JSON; by the rows' layout there is at
// most one.
struct Holder {
  std::string key;
  std::string text;
};

// The tree's rows and stamps (their layout is in TreeRows.h) inside one open transaction of one
// storage: what TreeWriter and the lookups need, whichever database keeps them. Throws StoreError.
class TreeStorage {
 public:
  virtual ~TreeStorage() = default;

  virtual std::optional<std::string> row(const std::string& key) = 0;
  // The row of the first of `keys` that has one.
  virtual std::optional<Holder> firstRow(std::vector<std::string> keys) = 0;
  virtual bool anyRow(const std::string& start, const std::string& end) = 0;
  virtual void put(const std::string& key, std::string_view text) = 0;
  virtual void erase(const std::string& key) = 0;
  virtual void eraseRange(const std::string& start, const std::string& end) = 0;

  // The later of the last write at or below the node at `key` and the last that replaced one of
  // its ancestors (`ancestorKeys`) whole.
  virtual std::int64_t tagVersion(const std::string& key, const std::vector<std::string>& ancestorKeys) = 0;
  virtual void stampWritten(const std::string& key, std::int64_t version) = 0;
  virtual void stampAncestor(const std::string& key, std::int64_t version) = 0;
  virtual void eraseStamps(const std::string& start, const std::string& end) = 0;
};

}  // namespace hatchery::services
