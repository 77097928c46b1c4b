#include "HttpConnection.h"

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <cstdio>

#include "ErrorBody.h"
#include "RequestFraming.h"
#include "RequestLog.h"

namespace hatchery::services {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::size_t kReadBytes = 16 * 1024;
constexpr std::size_t kBufferSlack = 64 * 1024;  // room for pipelined requests behind the current one
constexpr std::size_t kMaxDrainBytes = 1024 * 1024;
constexpr auto kLinger = std::chrono::seconds(2);

std::string headerValue(const http::request_header<>& header, http::field name) {
  const auto found = header.find(name);
  return found == header.end() ? std::string() : std::string(found->value());
}

std::optional<std::string> optionalHeader(const http::request_header<>& header, http::field name) {
  if (header.find(name) == header.end()) return std::nullopt;
  return headerValue(header, name);
}

// Errors after which the client cannot or will not read an answer.
thread_local const net::execution_context* servingLoop = nullptr;

template <typename Message>
void fillHead(Message& message, const HttpResponse& response, bool keepAlive) {
  message.version(11);
  message.result(static_cast<unsigned>(response.status));
  message.set(http::field::content_type, response.contentType);
  for (const auto& [name, value] : response.headers) message.set(name, value);
  message.keep_alive(keepAlive);
}

bool isHangUp(const boost::system::error_code& error) {
  return error == beast::error::timeout || error == net::error::eof || error == http::error::end_of_stream ||
         error == http::error::partial_message || error == net::error::connection_reset ||
         error == net::error::operation_aborted || error == net::error::broken_pipe;
}

}  // namespace

void HttpConnection::markServingThread(const net::execution_context& loop) { servingLoop = &loop; }

HttpConnection::HttpConnection(net::ip::tcp::socket socket, const ServerLimits& limits,
                               RequestHandler& handler, RequestLog& log, std::shared_ptr<void> onClosed)
    : stream_(std::move(socket)),
      limits_(limits),
      handler_(handler),
      log_(log),
      onClosed_(std::move(onClosed)),
      buffer_(limits.maxHeaderBytes + kBufferSlack) {}

void HttpConnection::start() {
  net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->awaitRequest(); });
}

void HttpConnection::awaitRequest() {
  if (buffer_.size() > 0) return readHeader();  // a pipelined request is already here
  stream_.expires_after(limits_.idleTimeout);
  stream_.async_read_some(buffer_.prepare(kReadBytes),
                          [self = shared_from_this()](const ErrorCode& error, std::size_t bytes) {
                            if (error) return;  // idle time-out or the client hung up
                            self->buffer_.commit(bytes);
                            self->readHeader();
                          });
}

void HttpConnection::readHeader() {
  started_ = Clock::now();
  method_ = "-";
  target_ = "-";
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
  parser_->body_limit(limits_.maxBodyBytes);
  stream_.expires_after(limits_.headerTimeout);
  http::async_read_header(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->onHeader(error); });
}

void HttpConnection::onHeader(const ErrorCode& error) {
  if (error == http::error::header_limit || error == http::error::buffer_overflow)
    return refuse(431, "request headers too large");
  if (error == http::error::body_limit) return refuse(413, "body too large");
  if (error && isHangUp(error)) return;
  if (error) return refuse(400, "malformed request");

  const auto& header = parser_->get().base();
  method_ = std::string(header.method_string());
  target_ = std::string(header.target());
  if (const auto refusal = checkFraming(header, limits_)) return refuse(refusal->status, refusal->message);
  keepAlive_ = parser_->keep_alive();
  if (parser_->is_done()) return dispatch();
  if (header.find(http::field::expect) == header.end()) return readBody();
  // The client waits for this before it sends its body.
  interim_ = "HTTP/1.1 100 Continue\r\n\r\n";
  stream_.expires_after(limits_.readTimeout);
  net::async_write(stream_, net::buffer(interim_),
                   [self = shared_from_this()](const ErrorCode& failed, std::size_t) {
                     if (!failed) self->readBody();
                   });
}

void HttpConnection::readBody() {
  stream_.expires_after(limits_.readTimeout);
  http::async_read_some(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->onBody(error); });
}

void HttpConnection::onBody(const ErrorCode& error) {
  if (error == http::error::body_limit) return refuse(413, "body too large");
  if (error && isHangUp(error)) return;
  if (error) return refuse(400, "malformed body");
  if (!parser_->is_done()) return readBody();
  dispatch();
}

void HttpConnection::dispatch() {
  stream_.expires_never();  // the handler may wait on the store; no client time runs meanwhile
  auto& message = parser_->get();
  HttpRequest request;
  request.method = method_;
  request.target = target_;
  request.authorization = headerValue(message.base(), http::field::authorization);
  request.ifMatch = optionalHeader(message.base(), http::field::if_match);
  request.ifNoneMatch = optionalHeader(message.base(), http::field::if_none_match);
  request.body = std::move(message.body());
  parser_.reset();
  handler_.handle(std::move(request), [self = shared_from_this()](HttpResponse response) {
    if (&net::query(self->stream_.get_executor(), net::execution::context) == servingLoop)
      return self->send(std::move(response));
    net::post(self->stream_.get_executor(),
              [self, response = std::move(response)]() mutable { self->send(std::move(response)); });
  });
}

void HttpConnection::send(HttpResponse response) {
  if (response.beforeSending) response.beforeSending();
  logAnswer(response.status);
  if (response.stream) return sendStreamHead(response);
  sendPlain(response);
}

void HttpConnection::sendPlain(HttpResponse& response) {
  reply_.emplace();
  fillHead(*reply_, response, keepAlive_);
  reply_->body() = std::move(response.body);
  reply_->prepare_payload();
  stream_.expires_after(limits_.readTimeout);
  http::async_write(stream_, *reply_, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
    self->onSent(error);
  });
}

void HttpConnection::sendStreamHead(HttpResponse& response) {
  source_ = std::move(response.stream);
  streamHead_.emplace();
  fillHead(*streamHead_, response, keepAlive_);
  streamHead_->chunked(true);
  streamWriter_.emplace(*streamHead_);
  stream_.expires_after(limits_.readTimeout);
  http::async_write_header(stream_, *streamWriter_,
                           [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                             if (!error) self->sendNextChunk();
                           });
}

void HttpConnection::sendNextChunk() {
  chunk_.clear();
  bool more = true;
  try {
    while (more && chunk_.empty()) more = source_->next(chunk_);
  } catch (const std::exception& failure) {
    // The status is already out: all that is left is to cut the reply short, which the client sees.
    log_.note(std::string("reply cut short: ") + failure.what());
    return;
  }
  stream_.expires_after(limits_.readTimeout);
  if (!more) {
    chunkFrame_ = "0\r\n\r\n";
    return net::async_write(
        stream_, net::buffer(chunkFrame_),
        [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->onSent(error); });
  }
  char size[24];
  std::snprintf(size, sizeof size, "%zx\r\n", chunk_.size());
  chunkFrame_ = size;
  static constexpr char kEnd[] = "\r\n";
  const std::array<net::const_buffer, 3> pieces = {net::buffer(chunkFrame_), net::buffer(chunk_),
                                                   net::buffer(kEnd, 2)};
  net::async_write(stream_, pieces, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
    if (!error) self->sendNextChunk();
  });
}

void HttpConnection::onSent(const ErrorCode& error) {
  reply_.reset();
  streamWriter_.reset();
  streamHead_.reset();
  source_.reset();
  if (error) return;
  if (!keepAlive_) return lingeringClose();
  awaitRequest();
}

void HttpConnection::refuse(int status, const std::string& message) {
  keepAlive_ = false;
  parser_.reset();
  HttpResponse response;
  response.status = status;
  response.body = errorBody(message);
  send(std::move(response));
}

void HttpConnection::logAnswer(int status) {
  const double millis = std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
  log_.request(method_, target_, status, millis);
}

// Closing at once while the client still sends would reset the connection, and the client might
// lose the answer it has not read yet: stop sending, then read and drop what still comes.
void HttpConnection::lingeringClose() {
  ErrorCode ignored;
  stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
  buffer_.clear();
  stream_.expires_after(kLinger);
  drain();
}

void HttpConnection::drain() {
  stream_.async_read_some(buffer_.prepare(kReadBytes),
                          [self = shared_from_this()](const ErrorCode& error, std::size_t bytes) {
                            if (error) return;
                            self->buffer_.commit(bytes);
                            self->buffer_.consume(bytes);
                            self->drained_ += bytes;
                            if (self->drained_ <= kMaxDrainBytes) self->drain();
                          });
}

}  // namespace hatchery::services
