#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace hatchery::bench {

struct LoadTarget {
  std::string host;
  int port = 0;
  std::function<std::string(int client)> path;   // where client k puts and gets its record
  std::function<std::string(int client)> token;  // client k's access token, when the server asks for one
};

struct LoadResult {
  long requests = 0;
  long failures = 0;
  double seconds = 0;
  double p50Millis = 0;
  double p99Millis = 0;
  double requestsPerSecond() const { return seconds > 0 ? requests / seconds : 0; }
};

// `clients` threads, each with its own keep-alive connection, doing `rounds` times a PUT of its
// record then a GET of it, after one untimed round that opens the connection. Every timed
// request's latency counts.
LoadResult runLoad(const LoadTarget& target, int clients, int rounds, std::size_t recordBytes);

}  // namespace hatchery::bench
