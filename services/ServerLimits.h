#pragma once
#include <chrono>
#include <cstddef>

namespace hatchery::services {

// What one client may ask of the HTTP side; past any of these it is refused or disconnected.
struct ServerLimits {
  std::size_t maxBodyBytes = 1024 * 1024;
  std::size_t maxHeaderBytes = 16 * 1024;  // request line and header lines together
  std::size_t maxHeaderLines = 100;
  // From a request's first byte to the end of its headers: a client that trickles its headers
  // (one line every few seconds) cannot hold a connection.
  std::chrono::milliseconds headerTimeout{5000};
  // Longest wait for the next piece of a body, and for the client to take the next piece of a reply.
  std::chrono::milliseconds readTimeout{10000};
  // A kept-open connection with no request in flight is closed after this long.
  std::chrono::milliseconds idleTimeout{75000};
  std::size_t maxConnections = 0;  // 0: as many as the open-file limit allows
  std::size_t threads = 0;         // 0: one per core
};

}  // namespace hatchery::services
