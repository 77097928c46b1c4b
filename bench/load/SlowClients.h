#pragma once
#include <string>

namespace hatchery::bench {

// Holds `count` connections open for `seconds` as slow clients do: each sends a request line,
// then one header line a second, never finishing; when the server cuts it off, it connects again.
// Returns how many times the server cut a slow client off.
long holdSlowClients(const std::string& host, int port, int count, int seconds);

}  // namespace hatchery::bench
