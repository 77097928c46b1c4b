#pragma once
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "HttpMessage.h"
#include "ServerLimits.h"

namespace hatchery::services {

class RequestLog;

// One client connection: reads requests one at a time, so pipelined requests are answered in
// order; hands each to the handler and writes its answer; keeps the connection open between
// requests until the idle time-out. A framing error is answered and then the connection closed,
// since where the next request starts is no longer known.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  // `onClosed` runs once, when the connection object goes away.
  HttpConnection(boost::asio::ip::tcp::socket socket, const ServerLimits& limits, RequestHandler& handler,
                 RequestLog& log, std::shared_ptr<void> onClosed);
  void start();
  // Tells that the calling thread runs `loop`, so answers made on it need no hand-over.
  static void markServingThread(const boost::asio::execution_context& loop);

 private:
  using Clock = std::chrono::steady_clock;
  using ErrorCode = boost::system::error_code;

  void awaitRequest();
  void readHeader();
  void onHeader(const ErrorCode& error);
  void readBody();
  void onBody(const ErrorCode& error);
  void dispatch();
  void send(HttpResponse response);
  void sendPlain(HttpResponse& response);
  void sendStreamHead(HttpResponse& response);
  void sendNextChunk();
  void onSent(const ErrorCode& error);
  void refuse(int status, const std::string& message);
  void logAnswer(int status);
  void lingeringClose();
  void drain();

  boost::beast::tcp_stream stream_;
  const ServerLimits& limits_;
  RequestHandler& handler_;
  RequestLog& log_;
  std::shared_ptr<void> onClosed_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  std::string method_;
  std::string target_;
  Clock::time_point started_;
  bool keepAlive_ = false;
  std::optional<boost::beast::http::response<boost::beast::http::string_body>> reply_;
  std::optional<boost::beast::http::response<boost::beast::http::empty_body>> streamHead_;
  std::optional<boost::beast::http::response_serializer<boost::beast::http::empty_body>> streamWriter_;
  std::unique_ptr<BodySource> source_;
  std::string chunk_;
  std::string chunkFrame_;
  std::string interim_;
  std::size_t drained_ = 0;
};

}  // namespace hatchery::services
