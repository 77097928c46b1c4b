// bench_load: the load benchmarks' client; run-load drives it.
//   bench_load free-port | wait PORT
//   bench_load json-server-db FILE CLIENTS BYTES PLAYERS
//   bench_load load SERVICES_PORT JSON_SERVER_PORT CLIENTS ROUNDS BYTES guests|developer|open
//   bench_load storm SERVICES_PORT JSON_SERVER_PORT PLAYERS SECONDS guests|open
//   bench_load slow PORT COUNT SECONDS
//   bench_load register PORT NAME          (prints the new account's access token)
//   bench_load bigread PORT PID MIB WRITERS
//   bench_load parent PORT CHILDREN WRITES
//   bench_load guests PORT COUNT FILE      (signs up guest1 … guestCOUNT, their tokens one a line in FILE)
// Port 0: that server sits out. hatchery-services' clients are guests, each signed in before the
// timed part and writing its own records; `developer` clients all send the token of the Developer in
// BENCH_DEVELOPER_TOKEN (checked, but past the rules) and `open` clients none, to a server built
// without accounts, both writing nodes of a test folder. bigread and parent write as that Developer.
// With BENCH_GUESTS_FILE, the guests are those that `guests` signed up before, on the same database.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "BigRead.h"
#include "LoadRecord.h"
#include "LoadRun.h"
#include "SignIns.h"
#include "SlowClients.h"
#include "Storm.h"

namespace hatchery::bench {
namespace {

constexpr const char* kHost = "127.0.0.1";

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, kHost, &address.sin_addr);
  return address;
}

int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

bool waitForPort(int port) {
  for (int attempt = 0; attempt < 600; ++attempt) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool up = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    if (up) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Every connection of a big run needs a file.
void raiseOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

void writeJsonServerDb(const std::string& file, int clients, std::size_t bytes, int players) {
  nlohmann::json records = nlohmann::json::array();
  for (int client = 0; client < clients; ++client)
    records.push_back(nlohmann::json::parse(loadRecord(client, -1, bytes)));
  nlohmann::json playerRecords = nlohmann::json::array();
  nlohmann::json eggRecords = nlohmann::json::array();
  for (int player = 0; player < players; ++player) {
    playerRecords.push_back({{"id", "p" + std::to_string(player)}});
    eggRecords.push_back({{"id", "p" + std::to_string(player)}});
  }
  std::ofstream(file) << nlohmann::json{
      {"records", records},
      {"players", playerRecords},
      {"eggs", eggRecords},
      {"leaderboard",
       {{"top", "nobody"}}}}.dump();
}

void printLoad(const char* name, const LoadResult& result) {
  std::printf("  %-18s %9ld requests %6ld failures %9.0f requests/s   p50 %7.2f ms   p99 %7.2f ms\n", name,
              result.requests, result.failures, result.requestsPerSecond(), result.p50Millis,
              result.p99Millis);
}

std::string guestPath(const char* collection, int client) {
  return std::string("/db/") + collection + "/guest" + std::to_string(client + 1) + ".json";
}

// The first `count` tokens of a file that `guests` wrote; false when it holds fewer.
bool storedGuests(const char* file, int count, std::vector<std::string>& tokens) {
  std::ifstream in(file);
  tokens.clear();
  for (std::string token; static_cast<int>(tokens.size()) < count && std::getline(in, token);)
    tokens.push_back(token);
  std::printf("  %zu guests signed up before, from %s\n", tokens.size(), file);
  return static_cast<int>(tokens.size()) == count;
}

// Signs in `count` guests and says what it cost; false when the services refused one.
bool signInGuests(int port, int count, std::vector<std::string>& tokens) {
  if (const char* file = std::getenv("BENCH_GUESTS_FILE"); file && *file) return storedGuests(file, count, tokens);
  const auto start = std::chrono::steady_clock::now();
  tokens = guestTokens(kHost, port, count);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long refused = std::count(tokens.begin(), tokens.end(), "");
  std::printf("  %d guests signed up in %.1f s (%.0f a second), %ld refused\n", count, seconds,
              count / seconds, refused);
  return refused == 0;
}

std::string developerToken() {
  const char* token = std::getenv("BENCH_DEVELOPER_TOKEN");
  return token ? token : "";
}

int load(int servicesPort, int jsonServerPort, int clients, int rounds, std::size_t bytes,
         const std::string& mode) {
  const char* who = mode == "guests"      ? "each a guest with its token, writing its own player record"
                    : mode == "developer" ? "all with a Developer's token"
                                          : "no tokens";
  std::printf("load: %d clients, %d rounds of PUT then GET of a %zu-byte record each, %s\n", clients, rounds,
              bytes, who);
  LoadTarget services{
      kHost, servicesPort, [](int c) { return "/db/load/c" + std::to_string(c) + ".json"; }, {}};
  std::vector<std::string> tokens;
  if (mode == "guests") {
    if (!signInGuests(servicesPort, clients, tokens)) return 1;
    services.path = [](int c) { return guestPath("Players", c); };
    services.token = [&tokens](int c) { return tokens[static_cast<std::size_t>(c)]; };
  } else if (mode == "developer") {
    services.token = [token = developerToken()](int) { return token; };
  }
  const LoadResult ours = runLoad(services, clients, rounds, bytes);
  printLoad("hatchery-services", ours);
  if (jsonServerPort != 0) {
    // Fewer rounds: it rewrites its whole database file on every write, so full runs take long.
    const int theirRounds = std::max(1, std::min(rounds, 500 / clients));
    const LoadTarget jsonServer{
        kHost, jsonServerPort, [](int c) { return "/records/c" + std::to_string(c); }, {}};
    const LoadResult theirs = runLoad(jsonServer, clients, theirRounds, bytes);
    printLoad("json-server", theirs);
    if (theirs.requestsPerSecond() > 0)
      std::printf("  throughput hatchery-services / json-server: %.1fx\n",
                  ours.requestsPerSecond() / theirs.requestsPerSecond());
  }
  return ours.failures == 0 ? 0 : 1;
}

void printStorm(const char* name, const StormResult& result, int seconds) {
  std::printf("  %-18s %9ld requests %6ld errors %8.0f requests/s   p50 %7.2f ms   p99 %7.2f ms   max %8.2f ms\n",
              name, result.requests, result.errors, static_cast<double>(result.requests) / seconds,
              result.p50Millis, result.p99Millis, result.maxMillis);
}

int storm(int servicesPort, int jsonServerPort, int players, int seconds, bool guests) {
  std::printf("storm: %d players on one kept-open connection each, every 7 s two writes and a read, %d s\n",
              players, seconds);
  std::vector<std::string> tokens;
  StormTarget services{kHost,
                       servicesPort,
                       [](int p) { return guestPath("Players", p); },
                       [](int p) { return guestPath("EggsData", p); },
                       "/db/LeaderBoardCPR.json",
                       {}};
  StormResult ours;
  if (servicesPort != 0) {
    std::printf("  hatchery-services' players: %s\n", guests ? "guests, each with its token" : "no tokens");
    if (guests) {
      if (!signInGuests(servicesPort, players, tokens)) return 1;
      services.token = [&tokens](int p) { return tokens[static_cast<std::size_t>(p)]; };
    }
    ours = runStorm(services, players, seconds);
    printStorm("hatchery-services", ours, seconds);
  }
  if (jsonServerPort != 0) {
    const StormTarget jsonServer{kHost,
                                 jsonServerPort,
                                 [](int p) { return "/players/p" + std::to_string(p); },
                                 [](int p) { return "/eggs/p" + std::to_string(p); },
                                 "/leaderboard",
                                 {}};
    printStorm("json-server", runStorm(jsonServer, players, seconds), seconds);
  }
  return ours.errors == 0 ? 0 : 1;
}

int bigRead(int port, int pid, int mib, int writers) {
  const BigReadResult result = runBigRead(kHost, port, developerToken(), pid, mib, writers);
  std::printf("big read: %.0f MiB read whole in %.1f s (%s) while %d clients wrote\n", result.readMib,
              result.readSeconds, result.readComplete ? "complete" : "INCOMPLETE", writers);
  std::printf("  writes during the read: %ld, %ld errors, p99 %.2f ms, slowest %.2f ms\n", result.writes,
              result.writeErrors, result.writeP99Millis, result.writeMaxMillis);
  std::printf("  server resident memory: %.0f MiB before the read, %.0f MiB at most during it\n",
              result.rssBeforeMib, result.rssPeakMib);
  return result.readComplete && result.writeErrors == 0 ? 0 : 1;
}

int parent(int port, int children, int writes) {
  const ParentResult result = runGrowingParent(kHost, port, developerToken(), children, writes);
  std::printf(
      "growing parent: %d writes below a parent stored with %d children: p50 %.2f ms, slowest %.2f ms, "
      "%ld errors\n",
      writes, children, result.p50Millis, result.maxMillis, result.errors);
  return result.errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace hatchery::bench

int main(int argc, char** argv) {
  using namespace hatchery::bench;
  raiseOpenFiles();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each result as soon as it is known
  const std::string command = argc > 1 ? argv[1] : "";
  const auto number = [&](int i) { return std::stoi(argv[i]); };
  if (command == "free-port" && argc == 2) return std::printf("%d\n", freePort()) > 0 ? 0 : 1;
  if (command == "wait" && argc == 3) return waitForPort(number(2)) ? 0 : 1;
  if (command == "json-server-db" && argc == 6) {
    writeJsonServerDb(argv[2], number(3), std::stoul(argv[4]), number(5));
    return 0;
  }
  if (command == "load" && argc == 8)
    return load(number(2), number(3), number(4), number(5), std::stoul(argv[6]), argv[7]);
  if (command == "register" && argc == 4) {
    const std::string token = registeredToken(kHost, number(2), argv[3]);
    return !token.empty() && std::printf("%s\n", token.c_str()) > 0 ? 0 : 1;
  }
  if (command == "storm" && argc == 7)
    return storm(number(2), number(3), number(4), number(5), std::string(argv[6]) == "guests");
  if (command == "slow" && argc == 5) {
    const long cut = holdSlowClients(kHost, number(2), number(3), number(4));
    std::printf("slow clients: %d held for %d s, cut off by the server %ld times\n", number(3), number(4),
                cut);
    return 0;
  }
  if (command == "guests" && argc == 5) {
    std::vector<std::string> tokens;
    if (!signInGuests(number(2), number(3), tokens)) return 1;
    std::ofstream out(argv[4]);
    for (const auto& token : tokens) out << token << '\n';
    return out ? 0 : 1;
  }
  if (command == "bigread" && argc == 6) return bigRead(number(2), number(3), number(4), number(5));
  if (command == "parent" && argc == 5) return parent(number(2), number(3), number(4));
  std::fprintf(stderr, "usage: see the top of bench/load/Main.cpp\n");
  return 2;
}
