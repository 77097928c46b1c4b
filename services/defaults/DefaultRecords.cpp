// Writes the services' seed at build time: the default player and egg records as the game itself
// builds them from a new player's state, followed by the other records of seed.json.
//
//   hatchery-default-records <seed.json> <output>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "online/CloudPaths.h"
#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "platform/engine/ProcessState.h"
#include "platform/web/Record.h"

namespace {

std::string Member(std::string_view node) {
  return std::string(node.substr(0, node.size() - std::string_view(".json").size()));
}

std::string SeedText(const std::string& others) {
  using namespace hatchery;
  ResetProcessState();  // a new player's state, exactly as a fresh game process holds it
  std::string out = "{\n";
  out += nlohmann::json(Member(CloudPaths::kDefaultPlayerData)).dump() + ": " + WriteRecord(PlayerData()) +
         ",\n";
  out += nlohmann::json(Member(CloudPaths::kDefaultEggsData)).dump() + ": " + WriteRecord(EggsPanelData());
  const nlohmann::ordered_json seed = nlohmann::ordered_json::parse(others);
  for (const auto& [name, record] : seed.items()) {
    out += ",\n" + nlohmann::json(name).dump() + ": " + record.dump();
  }
  out += "\n}\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hatchery-default-records <seed.json> <output>\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    const std::string others((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = SeedText(others);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hatchery-default-records: %s\n", error.what());
    return 1;
  }
  return 0;
}
