#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hatchery {

// What a finished request hands to its callback. On failure (no answer, time limit, non-2xx
// status) `ok` is false and `body` is empty, so callers only ever see the empty text.
struct HttpResponse {
  bool ok = false;
  long status = 0;  // 0 when no HTTP answer arrived
  std::string body;
  std::string etag;  // the answer's ETag header, whatever its status; empty when it had none
};

struct HttpLimits {
  std::chrono::milliseconds connect{5000};
  std::chrono::milliseconds total{15000};  // a request that hangs forever would be a leak
};

// Header lines as "Name: value".
using HttpHeaders = std::vector<std::string>;

// Asynchronous HTTP over libcurl's multi interface. Nothing happens in the background:
// Pump() advances every transfer without blocking and runs the finished callbacks on the
// calling thread, so completions always arrive on the main thread.
class HttpClient {
 public:
  using RequestId = std::uint64_t;  // 0 means the request could not be started
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpLimits limits = {});
  ~HttpClient();  // drops transfers still in flight; their callbacks never run
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient& Instance();

  RequestId Get(const std::string& url, const HttpHeaders& headers, Callback done);
  RequestId Put(const std::string& url, const std::string& jsonBody, const HttpHeaders& headers,
                Callback done);
  RequestId Delete(const std::string& url, const HttpHeaders& headers, Callback done);
  RequestId Post(const std::string& url, const std::string& jsonBody, const HttpHeaders& headers,
                 Callback done);

  // The callback of a cancelled request never runs. Returns false for an unknown or finished id.
  bool Cancel(RequestId id);
  void CancelAll();

  void Pump();

  std::size_t InFlight() const { return transfers_.size(); }
  void SetLimits(HttpLimits limits) { limits_ = limits; }  // applies to requests started later
  HttpLimits Limits() const { return limits_; }

 private:
  struct Transfer;
  RequestId Start(const char* method, const std::string& url, const std::string* body,
                  const HttpHeaders& headers, Callback done);
  void Finish(RequestId id, int curlResult);

  void* multi_ = nullptr;
  HttpLimits limits_;
  RequestId nextId_ = 1;
  bool pumping_ = false;
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace hatchery
