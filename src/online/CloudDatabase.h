#pragma once

#include "platform/web/OrderedWrites.h"
#include "platform/web/RestClient.h"

namespace hatchery {

// The game's database client at the address of the setting DatabaseBaseUrl, as it is at the call.
RestClient& CloudDatabase();
// The ordered writes of the same client: what the saves of the player and egg records go through.
OrderedWrites& CloudSaves();

}  // namespace hatchery
