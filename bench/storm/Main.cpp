// bench_save_storm: the save storm of the autosave cycle against a running hatchery-services; run-storm
// starts the services and drives it.
//   bench_save_storm --port P [--host H] [--players N] [--seconds S] [--threads T] [--open]
//                    [--first-guest N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Storm.h"
#include "core/VarCntrl.h"
#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "platform/web/Record.h"

namespace hatchery::bench {
namespace {

double Percentile(std::vector<double>& values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

void PrintLatencies(const char* kind, std::vector<double>& millis) {
  std::printf("%-9s %10zu %10.2f %10.2f %10.2f\n", kind, millis.size(), Percentile(millis, 0.5),
              Percentile(millis, 0.99), millis.empty() ? 0.0 : Percentile(millis, 1.0));
}

int Usage() {
  std::fputs(
      "usage: bench_save_storm --port P [--host H] [--players N] [--seconds S] [--threads T] [--open]\n"
      "                        [--first-guest N]\n",
      stderr);
  return 2;
}

}  // namespace
}  // namespace hatchery::bench

int main(int argc, char** argv) {
  using namespace hatchery;
  using namespace hatchery::bench;
  StormOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--open") {  // services without accounts: no sign-in, no token
      options.accounts = false;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (option == "--port")
      options.port = std::atoi(value);
    else if (option == "--host")
      options.host = value;
    else if (option == "--players")
      options.players = std::atoi(value);
    else if (option == "--seconds")
      options.seconds = std::atof(value);
    else if (option == "--threads")
      options.threads = std::atoi(value);
    else if (option == "--first-guest")
      options.firstGuest = std::atoll(value);
    else
      return Usage();
  }
  if (options.port <= 0 || options.players <= 0 || options.seconds <= 0) return Usage();

  // The records the game saves, as a new player's state gives them.
  VarCntrl::PlayerName = "storm";
  const StormBodies bodies{WriteRecord(PlayerData()), WriteRecord(EggsPanelData())};

  std::printf(
      "%d players, one kept-open connection each, over %.0f s: at its start a player reads its two records\n"
      "and the time script, then every %.0f s writes its egg record (%zu bytes) and its player record (%zu "
      "bytes); accounts %s\n\n",
      options.players, options.seconds, options.period, bodies.eggs.size(), bodies.player.size(),
      options.accounts ? "on (a guest each, its token on every request)" : "off (open gate)");
  StormTally tally = RunStorm(options, bodies);
  if (options.accounts) {
    std::printf("sign-ins  %zu answered, %ld failed, p50 %.2f ms, p99 %.2f ms\n\n", tally.signInMillis.size(),
                tally.signInFailures, Percentile(tally.signInMillis, 0.5),
                Percentile(tally.signInMillis, 0.99));
  }
  const std::size_t answered = tally.writeMillis.size() + tally.readMillis.size();
  const double expectedWrites = 2.0 * options.players * (options.seconds / options.period);
  std::printf("%-9s %10s %10s %10s %10s\n", "requests", "answered", "p50 ms", "p99 ms", "max ms");
  PrintLatencies("writes", tally.writeMillis);
  PrintLatencies("reads", tally.readMillis);
  std::vector<double> all = tally.writeMillis;
  all.insert(all.end(), tally.readMillis.begin(), tally.readMillis.end());
  PrintLatencies("all", all);
  std::printf("\nthroughput %.0f answered requests/s (%.0f writes/s; the cycle asks for %.0f writes/s)\n",
              tally.seconds > 0 ? static_cast<double>(answered) / tally.seconds : 0.0,
              tally.seconds > 0 ? static_cast<double>(tally.writeMillis.size()) / tally.seconds : 0.0,
              expectedWrites / options.seconds);
  std::printf("errors %ld", tally.errors);
  for (const auto& [kind, count] : tally.errorKinds) std::printf(", %s: %ld", kind.c_str(), count);
  std::printf("\nsaves skipped because the player's previous ones were still out: %ld\n", tally.lateCycles);
  std::printf("connections the server closed and the client opened again: %ld\n", tally.reconnects);
  return tally.errors == 0 && tally.signInFailures == 0 ? 0 : 1;
}
