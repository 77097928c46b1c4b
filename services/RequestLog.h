#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "LogOutput.h"

namespace hatchery::services {

// One line per answered request: UTC time, method, path without query, status, duration; and
// notes of the services' own. Never a body, a query or a header: those may carry records or
// credentials. Lines wait in a bounded buffer that a thread of its own writes out, so a slow or
// unread output never holds up a request: when the buffer is full, lines are dropped and counted,
// and the count is logged once there is room again.
class RequestLog {
 public:
  explicit RequestLog(const LogSettings& settings);
  ~RequestLog();  // writes what is buffered; gives up after a moment if the output takes nothing
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  void request(std::string_view method, std::string_view target, int status, double millis);
  void note(std::string_view line);

 private:
  // Shared with the writing thread, which may outlive this object when it has to be left behind.
  struct Shared {
    explicit Shared(const LogSettings& settings) : output(settings) {}
    LogOutput output;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::string buffer;
    bool stopping = false;
    bool done = false;
    std::uint64_t dropped = 0;
  };

  void push(std::string line);
  static void run(Shared& shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace hatchery::services
