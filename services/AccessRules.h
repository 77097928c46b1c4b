#pragma once
#include <string_view>

#include "NodePath.h"

namespace httplib {
struct Request;
}

namespace hatchery::services {

// The one place that decides who may read or write a node. There is no sign-in yet, so every
// request is allowed; rules for signed-in accounts belong here.
class AccessRules {
public:
    bool allows(const httplib::Request& request, std::string_view method, const NodePath& path) const;
};

}  // namespace hatchery::services
