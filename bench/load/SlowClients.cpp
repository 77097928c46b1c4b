#include "SlowClients.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <memory>

namespace hatchery::bench {
namespace {

namespace net = boost::asio;
using net::ip::tcp;
using Clock = std::chrono::steady_clock;

struct Shared {
  tcp::endpoint endpoint;
  Clock::time_point end;
  std::atomic<long> cutOff{0};
};

class SlowClient : public std::enable_shared_from_this<SlowClient> {
 public:
  SlowClient(net::io_context& io, Shared& shared) : shared_(shared), socket_(io), timer_(io) {}

  void start() {
    boost::system::error_code failed;
    socket_.connect(shared_.endpoint, failed);
    if (failed) return later();
    send("GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }

 private:
  void send(std::string text) {
    line_ = std::move(text);
    net::async_write(socket_, net::buffer(line_),
                     [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                       if (error) {
                         ++self->shared_.cutOff;
                         boost::system::error_code ignored;
                         self->socket_.close(ignored);
                       }
                       self->later();
                     });
  }

  void later() {
    if (Clock::now() >= shared_.end) return;
    timer_.expires_after(std::chrono::seconds(1));
    timer_.async_wait([self = shared_from_this()](const boost::system::error_code&) {
      if (!self->socket_.is_open()) return self->start();
      self->send("X-Slow: " + std::to_string(self->lines_++) + "\r\n");
    });
  }

  Shared& shared_;
  tcp::socket socket_;
  net::steady_timer timer_;
  std::string line_;
  int lines_ = 0;
};

}  // namespace

long holdSlowClients(const std::string& host, int port, int count, int seconds) {
  net::io_context io;
  Shared shared{tcp::endpoint(net::ip::make_address(host), static_cast<unsigned short>(port)),
                Clock::now() + std::chrono::seconds(seconds),
                {}};
  for (int i = 0; i < count; ++i) std::make_shared<SlowClient>(io, shared)->start();
  io.run();
  return shared.cutOff;
}

}  // namespace hatchery::bench
