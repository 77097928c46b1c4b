#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hatchery::services {

// One request as the routes see it: framing is done, the body is complete and within its limit.
struct HttpRequest {
  std::string method;
  std::string target;
  std::string authorization;  // empty when absent
  std::optional<std::string> ifMatch;
  std::optional<std::string> ifNoneMatch;
  std::string body;
};

// A reply body made piece by piece, so a big reply never sits whole in memory. The connection asks
// for the next piece only once the previous one is sent.
class BodySource {
 public:
  virtual ~BodySource() = default;
  // Appends the next piece to `out`; returns false when the body is complete (and appends nothing).
  virtual bool next(std::string& out) = 0;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::unique_ptr<BodySource> stream;  // when set, sent chunked instead of `body`
  // Runs on the connection's own thread just before the response goes out: work that should not
  // hold up the thread that made the response.
  std::function<void()> beforeSending;
};

// Hands a response back to its connection; may be called from any thread, exactly once.
using Responder = std::function<void(HttpResponse)>;

class RequestHandler {
 public:
  virtual ~RequestHandler() = default;
  virtual void handle(HttpRequest request, Responder respond) = 0;
};

}  // namespace hatchery::services
