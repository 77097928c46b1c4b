#include "BigRead.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "Latencies.h"

namespace hatchery::bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMib(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

std::string bigPart(int part) {
  std::string text = "{";
  for (int i = 0; i < 2000; ++i) {
    if (i) text += ',';
    text += "\"c" + std::to_string(i) + "\":{\"part\":" + std::to_string(part) + ",\"name\":\"" +
            std::string(450, 'n') + "\"}";
  }
  return text + "}";
}

httplib::Client client(const std::string& host, int port, const std::string& token) {
  httplib::Client http(host, port);
  if (!token.empty()) http.set_bearer_token_auth(token);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  http.set_read_timeout(120);
  return http;
}

}  // namespace

BigReadResult runBigRead(const std::string& host, int port, const std::string& token, int pid, int mib,
                         int writers) {
  std::atomic<int> nextPart = 0;
  std::vector<std::thread> fillers;
  for (int f = 0; f < 8; ++f) {
    fillers.emplace_back([&] {
      httplib::Client http = client(host, port, token);
      for (int part; (part = nextPart++) < mib;)
        http.Put(("/db/big/part" + std::to_string(part) + ".json").c_str(), bigPart(part),
                 "application/json");
    });
  }
  for (auto& filler : fillers) filler.join();

  BigReadResult result;
  result.rssBeforeMib = residentMib(pid);
  std::atomic<bool> reading = true;
  Latencies writes;
  std::atomic<long> writeErrors = 0;
  std::vector<std::thread> threads;
  for (int w = 0; w < writers; ++w) {
    threads.emplace_back([&, w] {
      httplib::Client http = client(host, port, token);
      const std::string path = "/db/writers/w" + std::to_string(w) + ".json";
      for (int round = 0; reading; ++round) {
        const auto start = Clock::now();
        auto put = http.Put(path.c_str(), "{\"round\":" + std::to_string(round) + "}", "application/json");
        writes.add(millisSince(start));
        if (!put || put->status != 200) ++writeErrors;
      }
    });
  }
  std::thread sampler([&] {
    while (reading) {
      result.rssPeakMib = std::max(result.rssPeakMib, residentMib(pid));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  httplib::Client reader = client(host, port, token);
  std::size_t bytes = 0;
  const auto start = Clock::now();
  auto got = reader.Get("/db/big.json", [&](const char*, std::size_t length) {
    bytes += length;
    return true;
  });
  result.readSeconds = millisSince(start) / 1000;
  result.readComplete = got && got->status == 200;
  reading = false;
  for (auto& thread : threads) thread.join();
  sampler.join();
  result.readMib = static_cast<double>(bytes) / (1024.0 * 1024.0);
  result.writes = static_cast<long>(writes.count());
  result.writeErrors = writeErrors;
  result.writeP99Millis = writes.percentile(0.99);
  result.writeMaxMillis = writes.max();
  return result;
}

ParentResult runGrowingParent(const std::string& host, int port, const std::string& token, int children,
                              int writes) {
  httplib::Client http = client(host, port, token);
  std::string parent = "{";
  for (int i = 0; i < children; ++i) parent += (i ? ",\"p" : "\"p") + std::to_string(i) + "\":{\"AFK\":\"\"}";
  parent += "}";
  ParentResult result;
  if (auto put = http.Put("/db/AFKplayers/2021-3.json", parent, "application/json");
      !put || put->status != 200)
    ++result.errors;
  Latencies times;
  for (int i = 0; i < writes; ++i) {
    const auto start = Clock::now();
    auto put = http.Put(("/db/AFKplayers/2021-3/new" + std::to_string(i) + ".json").c_str(), "{\"AFK\":\"\"}",
                        "application/json");
    times.add(millisSince(start));
    if (!put || put->status != 200) ++result.errors;
  }
  result.p50Millis = times.percentile(0.5);
  result.maxMillis = times.max();
  return result;
}

}  // namespace hatchery::bench
