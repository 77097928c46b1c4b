#include "HttpServer.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ErrorBody.h"
#include "HttpConnection.h"
#include "OpenFiles.h"
#include "RequestLog.h"

namespace hatchery::services {
namespace {

namespace net = boost::asio;
using net::ip::tcp;

constexpr std::size_t kReservedFiles = 256;  // the database, the log, the store's own
constexpr std::size_t kMaxRefusing = 1024;   // refusals still being sent; past this, closed at once
constexpr auto kRefusalLinger = std::chrono::seconds(1);

std::string tooManyConnections() {
  const std::string body = errorBody("too many connections");
  return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nRetry-After: 1\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

struct HttpServer::Impl {
  Impl(const ServerLimits& given, RequestLog& requestLog) : limits(given), log(requestLog) {
    const std::size_t files = raiseOpenFileLimit();
    const std::size_t fit =
        files > kReservedFiles + kMaxRefusing ? files - kReservedFiles - kMaxRefusing : 16;
    if (limits.maxConnections == 0 || limits.maxConnections > fit) limits.maxConnections = fit;
    if (limits.threads == 0) limits.threads = std::max(2u, std::thread::hardware_concurrency());
    // One event loop per thread, each serving its own share of the connections: threads never
    // contend for one loop, and a connection's handlers never run two at a time.
    for (std::size_t i = 0; i < limits.threads; ++i) loops.push_back(std::make_unique<net::io_context>(1));
    acceptor.emplace(*loops.front());
    retry.emplace(*loops.front());
  }

  net::io_context& nextLoop() { return *loops[next++ % loops.size()]; }

  void accept() {
    acceptor->async_accept(nextLoop(), [this](const boost::system::error_code& error, tcp::socket socket) {
      if (error == net::error::operation_aborted) return;
      if (error) {
        // Out of files or memory for a moment: try again shortly instead of spinning.
        retry->expires_after(std::chrono::milliseconds(50));
        retry->async_wait([this](const boost::system::error_code& failed) {
          if (!failed) accept();
        });
        return;
      }
      admit(std::move(socket));
      accept();
    });
  }

  void admit(tcp::socket socket) {
    if (open->load() >= limits.maxConnections) return refuse(std::move(socket));
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    ++*open;
    std::shared_ptr<void> onClosed(nullptr, [count = open](void*) { --*count; });
    std::make_shared<HttpConnection>(std::move(socket), limits, *handler, log, std::move(onClosed))->start();
  }

  void refuse(tcp::socket socket) {
    if (refusing.load() >= kMaxRefusing) return;  // the socket closes as it goes
    ++refusing;
    auto held = std::make_shared<tcp::socket>(std::move(socket));
    net::async_write(
        *held, net::buffer(kTooMany), [this, held](const boost::system::error_code&, std::size_t) {
          boost::system::error_code ignored;
          held->shutdown(tcp::socket::shutdown_send, ignored);
          auto timer = std::make_shared<net::steady_timer>(held->get_executor(), kRefusalLinger);
          timer->async_wait([this, held, timer](const boost::system::error_code&) { --refusing; });
        });
  }

  ServerLimits limits;
  RequestLog& log;
  const std::string kTooMany = tooManyConnections();
  std::shared_ptr<std::atomic<std::size_t>> open = std::make_shared<std::atomic<std::size_t>>(0);
  std::atomic<std::size_t> refusing{0};
  RequestHandler* handler = nullptr;
  std::atomic<std::size_t> next{0};
  // Destroyed before the members above, since pending handlers refer to them.
  std::vector<std::unique_ptr<net::io_context>> loops;
  std::optional<tcp::acceptor> acceptor;
  std::optional<net::steady_timer> retry;
};

HttpServer::HttpServer(const ServerLimits& limits, RequestLog& log)
    : impl_(std::make_unique<Impl>(limits, log)) {}

HttpServer::~HttpServer() = default;

int HttpServer::bind(const std::string& host, int port, bool sharePort) {
  try {
    const tcp::endpoint endpoint(net::ip::make_address(host), static_cast<unsigned short>(port));
    impl_->acceptor->open(endpoint.protocol());
    impl_->acceptor->set_option(net::socket_base::reuse_address(true));
    if (sharePort)
      impl_->acceptor->set_option(net::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>(true));
    impl_->acceptor->bind(endpoint);
    impl_->acceptor->listen(net::socket_base::max_listen_connections);
    return impl_->acceptor->local_endpoint().port();
  } catch (const std::exception& error) {
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " + error.what());
  }
}

void HttpServer::run(RequestHandler& handler) {
  impl_->handler = &handler;
  impl_->accept();
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < impl_->loops.size(); ++i)
    threads.emplace_back([loop = impl_->loops[i].get()] {
      const auto work = net::make_work_guard(*loop);  // a loop without connections keeps waiting for one
      HttpConnection::markServingThread(*loop);
      loop->run();
    });
  HttpConnection::markServingThread(*impl_->loops.front());
  impl_->loops.front()->run();
  for (auto& thread : threads) thread.join();
}

void HttpServer::stop() {
  for (auto& loop : impl_->loops) loop->stop();
}

}  // namespace hatchery::services
