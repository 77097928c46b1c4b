/*
 * Passes HTTP requests on to a server on another local port, and can hold or fail a chosen one on
 * the way. The test's thread sets the targets under a mutex, and the handler reads them under the
 * same mutex before it forwards. A condition variable wakes the held request.
 */
#include "support/DelayingProxy.h"

#include "support/LoopbackHttp.h"

#include <httplib.h>

#include <chrono>

namespace hatchery::test {

DelayingProxy::DelayingProxy(int targetPort) : targetPort_(targetPort) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    // Stays 502 unless Handle sets another status.
    int status = 502;
    std::string reply;
    Handle(request.method, request.target, request.body, request.get_header_value("Authorization"), status,
           reply);
    response.status = status;
    response.set_content(reply, "application/json");
  };
  http_ = std::make_unique<LoopbackHttp>(handler);
}

// A held handler must be woken first, or stopping the server would wait for it until its time
// limit.
DelayingProxy::~DelayingProxy() {
  Release();
  http_.reset();
}

std::string DelayingProxy::DatabaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(http_->Port()) + "/db/";
}

void DelayingProxy::HoldNext(const std::string& target) {
  std::lock_guard lock(mutex_);
  holdTarget_ = target;
  // An earlier Release() left this true, which would let the next held request straight through.
  releaseHeld_ = false;
}

void DelayingProxy::Release() {
  {
    std::lock_guard lock(mutex_);
    releaseHeld_ = true;
    holdTarget_.clear();
  }
  released_.notify_all();
}

bool DelayingProxy::Holding() const {
  std::lock_guard lock(mutex_);
  return holding_;
}

void DelayingProxy::FailNext(const std::string& target) {
  std::lock_guard lock(mutex_);
  failTarget_ = target;
}

int DelayingProxy::Passed(const std::string& target) const {
  std::lock_guard lock(mutex_);
  auto found = passed_.find(target);
  return found == passed_.end() ? 0 : found->second;
}

void DelayingProxy::Handle(const std::string& method, const std::string& target, const std::string& body,
                           const std::string& authorization, int& status, std::string& reply) {
  {
    std::unique_lock lock(mutex_);
    if (!failTarget_.empty() && target == failTarget_) {
      failTarget_.clear();
      status = 503;
      reply = R"({"error":"failed by the test"})";
      return;
    }
    if (!holdTarget_.empty() && target == holdTarget_) {
      // Cleared before the wait, so a second request of the same target is not held too. The wait
      // gives up the mutex, so Release() and other requests can go on.
      holdTarget_.clear();
      holding_ = true;
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return releaseHeld_; });
      holding_ = false;
    }
    // Counted after any hold but before the server answers; a request failed above is not counted.
    ++passed_[target];
  }
  httplib::Client client("127.0.0.1", targetPort_);
  // The target is still percent-encoded as it came; encoding it again would turn %20 into %2520.
  client.set_url_encode(false);
  httplib::Headers headers;
  if (!authorization.empty()) headers.emplace("Authorization", authorization);
  httplib::Result result = method == "GET"   ? client.Get(target, headers)
                           : method == "PUT" ? client.Put(target, headers, body, "application/json")
                                             : client.Delete(target, headers);
  if (!result) return;  // 502: the server did not answer
  status = result->status;
  reply = result->body;
}

}  // namespace hatchery::test
