#pragma once
#include <string>

#include "online/CloudDatabase.h"
#include "platform/engine/Pending.h"
#include "platform/web/RestClient.h"

namespace hatchery {

// The database's operations as results a routine awaits. Each is sent at once; one that cannot be
// started answers at once with status 0, like one that got no answer.
namespace CloudCalls {

// The node's text (the JSON text null when it is missing) with its ETag.
Pending<RestAnswer> Read(const std::string& path, RestClient& rest = CloudDatabase());
// A whole-node write; the default condition is none.
Pending<RestAnswer> Write(const std::string& path, const std::string& json,
                          const Precondition& condition = {}, RestClient& rest = CloudDatabase());
Pending<RestAnswer> Remove(const std::string& path, const Precondition& condition = {},
                           RestClient& rest = CloudDatabase());

}  // namespace CloudCalls

}  // namespace hatchery
