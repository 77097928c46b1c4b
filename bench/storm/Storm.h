#pragma once
#include <map>
#include <string>
#include <vector>

namespace hatchery::bench {

struct StormOptions {
  std::string host = "127.0.0.1";
  int port = 0;
  int players = 10000;
  double seconds = 70;             // the timed run: ten cycles
  double period = 7;               // between a player's saves
  int threads = 4;                 // of this client; each runs its share of the players on one epoll
  double timeout = 10;             // an answer later than this is an error
  bool accounts = true;            // each player creates a guest account first and sends its token
  long long firstGuest = 1000000;  // guest numbers start here (accounts only)
};

// The bodies every save sends: the game's own player and egg records.
struct StormBodies {
  std::string player;
  std::string eggs;
};

struct StormTally {
  std::vector<double> writeMillis, readMillis, signInMillis;
  long errors = 0;      // answers other than 2xx, time-outs, connections lost with a request out
  long reconnects = 0;  // connections the server had closed, opened again
  long lateCycles = 0;  // saves due while the player's previous ones were still out (skipped)
  long signInFailures = 0;
  std::map<std::string, long> errorKinds;
  double seconds = 0;  // from the first request of the timed run to its last answer
};

// 10,000 simulated players (by default), each with one kept-open connection: at its start (spread over
// the first period) it reads its player and egg records and the time script, then every period it writes
// its egg record and then its player record, as the game's autosave does.
StormTally RunStorm(const StormOptions& options, const StormBodies& bodies);

}  // namespace hatchery::bench
