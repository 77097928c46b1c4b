#include "ErrorBody.h"

#include <nlohmann/json.hpp>

namespace hatchery::services {

std::string errorBody(std::string_view message) { return nlohmann::json{{"error", message}}.dump(); }

}  // namespace hatchery::services
