#include "Storm.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "Latencies.h"
#include "LoadRecord.h"

namespace hatchery::bench {
namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;
using net::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto kCycle = std::chrono::seconds(7);
constexpr auto kAnswerWithin = std::chrono::seconds(10);

struct Shared {
  const StormTarget& target;
  tcp::endpoint endpoint;
  Clock::time_point end;
  Latencies latencies;
  std::atomic<long> errors{0};
  std::atomic<long> inFlight{0};
  std::atomic<long> playing{0};
};

class Player : public std::enable_shared_from_this<Player> {
 public:
  Player(net::io_context& io, Shared& shared, int id)
      : shared_(shared),
        id_(id),
        strand_(net::make_strand(io)),
        socket_(strand_),
        timer_(strand_),
        deadline_(strand_) {
    if (shared.target.token) authorization_ = "Bearer " + shared.target.token(id);
    player_ = loadRecord(id, 0, 4096);
    eggs_ = loadRecord(id, 0, 1024);
  }

  void start(Clock::duration offset) {
    next_ = Clock::now() + offset;
    wait();
  }

 private:
  void wait() {
    if (next_ >= shared_.end) {
      --shared_.playing;
      return;
    }
    timer_.expires_at(next_);
    timer_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (!error) self->cycle(0);
    });
  }

  void cycle(int step) {
    if (step == 3) {
      next_ += kCycle;
      return wait();
    }
    if (!socket_.is_open()) return connect(step);
    request_ = {};
    request_.version(11);
    request_.set(http::field::host, shared_.target.host);
    request_.set(http::field::content_type, "application/json");
    if (!authorization_.empty()) request_.set(http::field::authorization, authorization_);
    if (step == 2) {
      request_.method(http::verb::get);
      request_.target(shared_.target.sharedPath);
    } else {
      request_.method(http::verb::put);
      request_.target(step == 0 ? shared_.target.playerPath(id_) : shared_.target.eggsPath(id_));
      request_.body() = step == 0 ? player_ : eggs_;
    }
    request_.prepare_payload();
    started_ = Clock::now();
    ++shared_.inFlight;
    deadline_.expires_after(kAnswerWithin);
    deadline_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      boost::system::error_code ignored;
      if (!error) self->socket_.close(ignored);  // no answer in time: counted when the read fails
    });
    http::async_write(
        socket_, request_, [self = shared_from_this(), step](boost::system::error_code error, std::size_t) {
          if (error) {
            --self->shared_.inFlight;
            return self->failed(step);
          }
          self->response_ = {};
          http::async_read(
              self->socket_, self->buffer_, self->response_,
              [self, step](boost::system::error_code failed, std::size_t) {
                self->deadline_.cancel();
                --self->shared_.inFlight;
                if (failed || self->response_.result_int() != 200) return self->failed(step);
                self->shared_.latencies.add(
                    std::chrono::duration<double, std::milli>(Clock::now() - self->started_).count());
                boost::system::error_code ignored;
                if (!self->response_.keep_alive()) self->socket_.close(ignored);
                self->cycle(step + 1);
              });
        });
  }

  // Connects without blocking the thread: a server whose queue of connections is full answers late.
  void connect(int step) {
    ++shared_.inFlight;
    deadline_.expires_after(kAnswerWithin);
    deadline_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      boost::system::error_code ignored;
      if (!error) self->socket_.close(ignored);
    });
    socket_.async_connect(shared_.endpoint,
                          [self = shared_from_this(), step](boost::system::error_code error) {
                            self->deadline_.cancel();
                            --self->shared_.inFlight;
                            if (error) return self->failed(step);
                            boost::system::error_code ignored;
                            self->socket_.set_option(tcp::no_delay(true), ignored);
                            self->cycle(step);
                          });
  }

  void failed(int step) {
    ++shared_.errors;
    boost::system::error_code ignored;
    socket_.close(ignored);
    buffer_.clear();
    cycle(step + 1);
  }

  Shared& shared_;
  int id_;
  // One player's handlers never run at once: its time-out closes the socket its read is using.
  net::strand<net::io_context::executor_type> strand_;
  tcp::socket socket_;
  net::steady_timer timer_;
  net::steady_timer deadline_;
  boost::beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  http::response<http::string_body> response_;
  std::string authorization_;
  std::string player_;
  std::string eggs_;
  Clock::time_point next_;
  Clock::time_point started_;
};

}  // namespace

StormResult runStorm(const StormTarget& target, int players, int seconds) {
  // Left to the end of the process: a run cut off leaves handlers behind whose sockets belong to it.
  net::io_context& io = *new net::io_context;
  Shared shared{target,
                tcp::endpoint(net::ip::make_address(target.host), static_cast<unsigned short>(target.port)),
                {},
                {},
                {}};
  // Each player connects before its first request and keeps the connection from then on.
  std::vector<std::shared_ptr<Player>> all;
  for (int id = 0; id < players; ++id) all.push_back(std::make_shared<Player>(io, shared, id));
  shared.end = Clock::now() + std::chrono::seconds(seconds);
  for (int id = 0; id < players; ++id)
    // In the clock's own unit: whole seconds would start a seventh of the players at once.
    all[id]->start(std::chrono::duration_cast<Clock::duration>(kCycle) * id / players);
  all.clear();
  // A server that has fallen far behind would keep the run going for minutes: what is still
  // unanswered a while after the end counts as errors.
  shared.playing = players;
  net::steady_timer watch(io);
  std::function<void()> check = [&] {
    if (shared.playing == 0 || Clock::now() > shared.end + 2 * kAnswerWithin) return io.stop();
    watch.expires_after(std::chrono::milliseconds(200));
    watch.async_wait([&](const boost::system::error_code&) { check(); });
  };
  check();
  std::vector<std::thread> threads;
  for (int i = 0; i < 3; ++i) threads.emplace_back([&io] { io.run(); });
  io.run();
  for (auto& thread : threads) thread.join();

  StormResult result;
  result.errors = shared.errors + shared.inFlight;
  result.requests = static_cast<long>(shared.latencies.count()) + result.errors;
  result.p50Millis = shared.latencies.percentile(0.5);
  result.p99Millis = shared.latencies.percentile(0.99);
  result.maxMillis = shared.latencies.max();
  return result;
}

}  // namespace hatchery::bench
