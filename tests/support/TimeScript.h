#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace hatchery::test {

// A time script on 127.0.0.1 with a free port that answers the reply it is given ("10-4-2021/12:0:0"),
// so that a test chooses the server's date; run on its own thread.
class TimeScript {
 public:
  explicit TimeScript(std::string reply);
  ~TimeScript();
  TimeScript(const TimeScript&) = delete;
  TimeScript& operator=(const TimeScript&) = delete;

  std::string Url() const;  // "http://127.0.0.1:P/time"
  void SetReply(std::string reply);
  // Each answer waits this long first, as a slow script would.
  void SetDelay(std::chrono::milliseconds delay);
  int Requests() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string reply_;
  std::chrono::milliseconds delay_{0};
  int requests_ = 0;
};

}  // namespace hatchery::test
