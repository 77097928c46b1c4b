#pragma once
#include <string>

namespace hatchery::test {

// A plain TCP connection to 127.0.0.1 that sends bytes exactly as given, for requests that no
// HTTP client library would send.
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  // Sends everything; false when the peer is gone.
  bool send(const std::string& bytes);
  // One whole response (headers and a Content-Length or chunked body, chunks joined); "" when
  // none came within `timeoutMillis` or the connection ended first.
  std::string readResponse(int timeoutMillis = 5000);
  // Whether the peer ends the connection within `timeoutMillis` (bytes still coming are dropped).
  bool closedByPeer(int timeoutMillis = 5000);
  void close();

 private:
  bool fill(int timeoutMillis);

  int fd_ = -1;
  std::string pending_;
};

// The status code of a response text, 0 when it has none.
int statusOf(const std::string& response);
// The body of a response text (after the blank line).
std::string bodyOf(const std::string& response);

}  // namespace hatchery::test
