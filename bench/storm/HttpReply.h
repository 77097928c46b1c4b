#pragma once
#include <cstddef>
#include <string>

namespace hatchery::bench {

// Reads one HTTP/1.1 answer at a time from the bytes of a kept-open connection: the status line, the
// headers it needs (Content-Length, chunked framing, Connection: close) and the body.
class HttpReply {
 public:
  enum class State { Partial, Done, Bad };

  // Takes what arrived; after Done, Take() gives the bytes past the answer back for the next one.
  State Feed(const char* data, std::size_t size);
  int status() const { return status_; }
  bool closes() const { return closes_; }
  const std::string& body() const { return body_; }
  // Starts on the next answer, keeping whatever arrived past this one.
  void Next();

 private:
  State ParseHead();
  State ParseBody();

  std::string buffer_;
  std::size_t at_ = 0;  // parsed up to here
  bool headDone_ = false;
  bool chunked_ = false;
  long long length_ = -1;
  int status_ = 0;
  bool closes_ = false;
  std::string body_;
};

}  // namespace hatchery::bench
