#pragma once
#include <functional>
#include <string>

namespace hatchery::bench {

struct StormTarget {
  std::string host;
  int port = 0;
  std::function<std::string(int player)> playerPath;
  std::function<std::string(int player)> eggsPath;
  std::string sharedPath;                        // read by every player each cycle (the leaderboard)
  std::function<std::string(int player)> token;  // the player's access token, when the server asks for one
};

struct StormResult {
  long requests = 0;
  long errors = 0;  // a status other than 200, a dropped connection or no answer in 10 s
  double p50Millis = 0;
  double p99Millis = 0;
  double maxMillis = 0;
};

// `players` game clients, each on one kept-open connection as the game's HTTP client keeps it:
// every 7 s a PUT of its player record and of its egg record, then a GET of the shared record;
// the players' cycles are spread evenly over the 7 s. Runs for `seconds`.
StormResult runStorm(const StormTarget& target, int players, int seconds);

}  // namespace hatchery::bench
