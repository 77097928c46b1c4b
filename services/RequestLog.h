#pragma once
#include <string>
#include <string_view>

namespace hatchery::services {

// One line per answered request: UTC time, method, path without query, status, duration.
// Never a body, a query or a header: those may carry records or credentials. Each line goes out in
// one write() of its own, so lines of concurrent requests never mix and none waits for a lock.
class RequestLog {
 public:
  explicit RequestLog(int fd) : fd_(fd) {}

  void request(std::string_view method, std::string_view target, int status, double millis);
  void note(std::string_view line);

 private:
  void emit(std::string line);

  int fd_;
};

}  // namespace hatchery::services
