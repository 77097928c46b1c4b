/*
 * Speaks HTTP/1.1 over a bare socket and cuts whole responses out of a receive buffer.
 * readResponse asks completeLength whether pending_ starts with a complete response and calls fill
 * for more bytes until it does or the deadline passes. Bytes behind that response stay in pending_
 * for the next call, so pipelined answers come out in order. closedByPeer reads from the socket
 * and drops the bytes without looking at pending_.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace hatchery::test {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as waiting forever.
int millisLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// The length of the complete response at the start of `text`, 0 when it is not complete yet;
// `body` receives the body with any chunk framing removed.
std::size_t completeLength(const std::string& text, std::string& body) {
  const std::size_t headEnd = text.find("\r\n\r\n");
  if (headEnd == std::string::npos) return 0;
  const std::string head = text.substr(0, headEnd + 2);
  std::size_t at = headEnd + 4;
  if (head.starts_with("HTTP/1.1 1")) {  // an interim answer stands alone
    body.clear();
    return at;
  }
  if (const std::size_t length = head.find("Content-Length: "); length != std::string::npos) {
    // 16 is the length of "Content-Length: ". With headEnd at 60 and a size of 5 the body starts
    // at 64, and the response is complete once 69 bytes are there.
    const std::size_t size = std::strtoul(head.c_str() + length + 16, nullptr, 10);
    if (text.size() < at + size) return 0;
    body = text.substr(at, size);
    return at + size;
  }
  if (head.find("Transfer-Encoding: chunked") == std::string::npos) return 0;
  body.clear();
  for (;;) {
    const std::size_t lineEnd = text.find("\r\n", at);
    if (lineEnd == std::string::npos) return 0;
    // The size line is hexadecimal. For "5\r\nhello\r\n0\r\n\r\n" read from 0, the first chunk
    // moves `at` to 10, and the zero chunk with its blank line ends the response at 15.
    const std::size_t size = std::strtoul(text.c_str() + at, nullptr, 16);
    if (text.size() < lineEnd + 2 + size + 2) return 0;
    body += text.substr(lineEnd + 2, size);
    at = lineEnd + 2 + size + 2;
    if (size == 0) return at;
  }
}

}  // namespace

RawConnection::RawConnection(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) close();
}

RawConnection::~RawConnection() { close(); }

void RawConnection::close() {
  if (fd_ >= 0) ::close(fd_);
  // With -1 a second close does nothing, so the destructor may follow an explicit close.
  fd_ = -1;
}

bool RawConnection::send(const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // The kernel may take just a part, hence the loop. MSG_NOSIGNAL turns a vanished peer into an
    // error return; SIGPIPE would end the whole test program.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool RawConnection::fill(int timeoutMillis) {
  pollfd wait{fd_, POLLIN, 0};
  if (::poll(&wait, 1, timeoutMillis) <= 0) return false;
  char buffer[65536];
  const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
  if (n <= 0) return false;
  pending_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

std::string RawConnection::readResponse(int timeoutMillis) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMillis);
  for (;;) {
    std::string body;
    if (const std::size_t length = completeLength(pending_, body)) {
      std::string response = pending_.substr(0, pending_.find("\r\n\r\n") + 4) + body;
      // Erases the raw length, which for a chunked response is more than the returned text holds.
      pending_.erase(0, length);
      return response;
    }
    if (!fill(millisLeft(deadline))) return "";
  }
}

bool RawConnection::closedByPeer(int timeoutMillis) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMillis);
  for (;;) {
    pollfd wait{fd_, POLLIN, 0};
    if (::poll(&wait, 1, millisLeft(deadline)) <= 0) return false;
    char buffer[65536];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return true;
  }
}

int statusOf(const std::string& response) {
  if (!response.starts_with("HTTP/1.1 ") || response.size() < 12) return 0;
  return std::atoi(response.c_str() + 9);
}

std::string bodyOf(const std::string& response) {
  const std::size_t at = response.find("\r\n\r\n");
  return at == std::string::npos ? "" : response.substr(at + 4);
}

}  // namespace hatchery::test
