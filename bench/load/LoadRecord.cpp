#include "LoadRecord.h"

#include <nlohmann/json.hpp>

namespace hatchery::bench {

std::string loadRecord(int client, int round, std::size_t bytes) {
  nlohmann::json record;
  record["id"] = "c" + std::to_string(client);
  record["round"] = round;
  for (int k = 0; k < 40; ++k) record["value" + std::to_string(k)] = client * 1000.5 + k;
  for (int a = 0; a < 3; ++a) {
    nlohmann::json numbers = nlohmann::json::array();
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < 101; ++i) {
      numbers.push_back(i * 1.25 + a);
      names.push_back(i % 3 ? "" : "Pet" + std::to_string(i));
    }
    record["numbers" + std::to_string(a)] = numbers;
    record["names" + std::to_string(a)] = names;
  }
  const std::size_t size = record.dump().size() + std::string(R"(,"padding":"")").size();
  record["padding"] = std::string(bytes > size ? bytes - size : 0, 'x');
  return record.dump();
}

}  // namespace hatchery::bench
