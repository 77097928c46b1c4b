#pragma once
#include <optional>
#include <string>

#include "Store.h"

namespace hatchery::services {

// Whether a write's If-Match and If-None-Match allow it, given the node's current tag (nullopt for
// a missing node, which no tag and not even "*" matches).
bool conditionHolds(const WriteCondition& condition, const std::optional<std::string>& tag);

}  // namespace hatchery::services
