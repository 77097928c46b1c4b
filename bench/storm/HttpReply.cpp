#include "HttpReply.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace hatchery::bench {
namespace {

bool StartsWithNoCase(const std::string& line, const char* prefix) {
  for (std::size_t i = 0; prefix[i]; ++i)
    if (i >= line.size() || std::tolower(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
  return true;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

HttpReply::State HttpReply::Feed(const char* data, std::size_t size) {
  buffer_.append(data, size);
  if (!headDone_) {
    const State head = ParseHead();
    if (head != State::Done) return head;
  }
  return ParseBody();
}

HttpReply::State HttpReply::ParseHead() {
  const std::size_t end = buffer_.find("\r\n\r\n", at_);
  if (end == std::string::npos) return buffer_.size() - at_ > 64 * 1024 ? State::Bad : State::Partial;
  std::size_t lineStart = at_;
  bool first = true;
  while (lineStart < end) {
    std::size_t lineEnd = buffer_.find("\r\n", lineStart);
    const std::string line = buffer_.substr(lineStart, lineEnd - lineStart);
    if (first) {
      if (line.rfind("HTTP/1.", 0) != 0 || line.size() < 12) return State::Bad;
      status_ = std::atoi(line.c_str() + 9);
      first = false;
    } else if (StartsWithNoCase(line, "content-length:")) {
      length_ = std::atoll(line.c_str() + 15);
    } else if (StartsWithNoCase(line, "transfer-encoding:")) {
      chunked_ = Lower(line).find("chunked") != std::string::npos;
    } else if (StartsWithNoCase(line, "connection:")) {
      closes_ = Lower(line).find("close") != std::string::npos;
    }
    lineStart = lineEnd + 2;
  }
  at_ = end + 4;
  headDone_ = true;
  return State::Done;
}

HttpReply::State HttpReply::ParseBody() {
  if (!chunked_) {
    const std::size_t want = length_ < 0 ? 0 : static_cast<std::size_t>(length_);
    if (buffer_.size() - at_ < want) return State::Partial;
    body_.assign(buffer_, at_, want);
    at_ += want;
    return State::Done;
  }
  for (;;) {
    const std::size_t lineEnd = buffer_.find("\r\n", at_);
    if (lineEnd == std::string::npos) return State::Partial;
    const std::size_t chunk = std::strtoul(buffer_.c_str() + at_, nullptr, 16);
    if (chunk == 0) {
      if (buffer_.size() < lineEnd + 4) return State::Partial;
      at_ = lineEnd + 4;  // no trailers from our servers
      return State::Done;
    }
    if (buffer_.size() < lineEnd + 2 + chunk + 2) return State::Partial;
    body_.append(buffer_, lineEnd + 2, chunk);
    at_ = lineEnd + 2 + chunk + 2;
  }
}

void HttpReply::Next() {
  buffer_.erase(0, at_);
  at_ = 0;
  headDone_ = false;
  chunked_ = false;
  length_ = -1;
  status_ = 0;
  closes_ = false;
  body_.clear();
}

}  // namespace hatchery::bench
