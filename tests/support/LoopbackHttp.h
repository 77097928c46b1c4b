#pragma once
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace hatchery::test {

// An HTTP server on 127.0.0.1 with a free port that answers GET, PUT and DELETE with one handler, on a
// thread of its own. One request per connection, so many run side by side and stopping never waits on
// a kept-open client.
class LoopbackHttp {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  explicit LoopbackHttp(Handler handler);
  ~LoopbackHttp();  // stops serving and waits for the thread
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  int Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace hatchery::test
