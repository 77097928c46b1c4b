/*
 * Parses the seed and writes its members one after another, waiting for each outcome before the
 * next.
 */
#include "Provisioning.h"

#include <nlohmann/json.hpp>

#include "JsonBody.h"
#include "Store.h"

namespace hatchery::services {

std::vector<std::string> provisionDefaults(Store& store, std::string_view seed) {
  std::vector<std::string> written;
  const nlohmann::json records = nlohmann::json::parse(seed);
  for (const auto& [name, record] : records.items()) {
    const WriteOutcome outcome = writeAndWait(store, NodePath{{name}}, storedText(record.dump(), 1),
                                              WriteCondition{std::nullopt, "*"});
    if (outcome.kind == WriteOutcome::Kind::Committed) written.push_back(name);
    // A failed precondition means the node exists and is passed over. Here the loop stops, but
    // nodes already written stay, and a later run skips them.
    if (outcome.kind == WriteOutcome::Kind::DiskFull || outcome.kind == WriteOutcome::Kind::Failed)
      throw StoreError("provisioning " + name + ": " + outcome.message);
  }
  return written;
}

}  // namespace hatchery::services
