#include "AccessRules.h"

namespace hatchery::services {

bool AccessRules::allows(const httplib::Request&, std::string_view, const NodePath&) const { return true; }

}  // namespace hatchery::services
