#pragma once
#include <cstddef>
#include <string>

namespace hatchery::bench {

// A record shaped like a player record (scalars, number and text arrays) of about `bytes` bytes
// of JSON, marked with the client and round so a read can be checked.
std::string loadRecord(int client, int round, std::size_t bytes);

}  // namespace hatchery::bench
