#include "LoadRun.h"

#include <httplib.h>

#include <algorithm>
#include <barrier>
#include <cctype>
#include <chrono>
#include <thread>
#include <vector>

#include "Latencies.h"
#include "LoadRecord.h"

namespace hatchery::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct ClientTally {
  std::vector<double> millis;
  long failures = 0;
};

// Whether the body is this client's record of `round`; a text search keeps the client's own work
// small, and allows the space that some servers put after ":".
bool readsRound(const std::string& body, int round) {
  const std::string key = "\"round\":";
  std::size_t at = body.find(key);
  if (at == std::string::npos) return false;
  at = body.find_first_not_of(' ', at + key.size());
  const std::string number = std::to_string(round);
  return body.compare(at, number.size(), number) == 0 &&
         !std::isdigit(static_cast<unsigned char>(body[at + number.size()]));
}

void runClient(const LoadTarget& target, int client, int rounds, std::size_t bytes, ClientTally& tally,
               std::barrier<>& ready) {
  httplib::Client http(target.host, target.port);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  http.set_read_timeout(30);
  if (target.token) http.set_bearer_token_auth(target.token(client));
  const std::string path = target.path(client);
  std::vector<std::string> records;
  for (int round = 0; round < rounds; ++round) records.push_back(loadRecord(client, round, bytes));
  tally.millis.reserve(2 * rounds);
  // One untimed round opens the connection and creates the node, so the timed rounds see the
  // steady state of both servers rather than 200 connects at once.
  http.Put(path.c_str(), loadRecord(client, -1, bytes), "application/json");
  http.Get(path.c_str());
  ready.arrive_and_wait();

  const auto timed = [&](auto&& request) {
    const auto start = Clock::now();
    auto result = request();
    tally.millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return result;
  };
  for (int round = 0; round < rounds; ++round) {
    auto put = timed([&] { return http.Put(path.c_str(), records[round], "application/json"); });
    if (!put || put->status != 200) ++tally.failures;
    auto get = timed([&] { return http.Get(path.c_str()); });
    if (!get || get->status != 200 || !readsRound(get->body, round)) ++tally.failures;
  }
}

}  // namespace

LoadResult runLoad(const LoadTarget& target, int clients, int rounds, std::size_t recordBytes) {
  std::vector<ClientTally> tallies(clients);
  std::barrier ready(clients + 1);
  std::vector<std::thread> threads;
  for (int client = 0; client < clients; ++client)
    threads.emplace_back(runClient, std::cref(target), client, rounds, recordBytes, std::ref(tallies[client]),
                         std::ref(ready));
  ready.arrive_and_wait();  // records built: time only the requests
  const auto start = Clock::now();
  for (auto& thread : threads) thread.join();

  LoadResult result;
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  Latencies all;
  for (auto& tally : tallies) {
    all.addAll(tally.millis);
    result.failures += tally.failures;
  }
  result.requests = static_cast<long>(all.count());
  result.p50Millis = all.percentile(0.50);
  result.p99Millis = all.percentile(0.99);
  return result;
}

}  // namespace hatchery::bench
