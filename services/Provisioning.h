#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hatchery::services {

class Store;

// Writes each member of the seed object as the node "<member>.json" when that node is missing;
// an existing node, changed or not, is left alone. Returns the names it wrote.
std::vector<std::string> provisionDefaults(Store& store, std::string_view seed);

}  // namespace hatchery::services
