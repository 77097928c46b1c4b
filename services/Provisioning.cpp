#include "Provisioning.h"

#include <nlohmann/json.hpp>

#include "JsonBody.h"
#include "JsonStore.h"

namespace hatchery::services {

std::vector<std::string> provisionDefaults(JsonStore& store, std::string_view seed) {
  std::vector<std::string> written;
  const nlohmann::json records = nlohmann::json::parse(seed);
  for (const auto& [name, record] : records.items()) {
    if (store.writeIfMissing(NodePath{{name}}, storedText(record.dump()))) written.push_back(name);
  }
  return written;
}

}  // namespace hatchery::services
