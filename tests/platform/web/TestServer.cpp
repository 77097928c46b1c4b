/*
 * Implements the test server and the two sockets that provoke connection failures. A request
 * arrives on the HTTP server's thread, is copied into an Exchange, passes through Handle, and is
 * turned back into a response. Tests change and read the same state from their own thread, so it
 * is guarded by one mutex. Fixed answers come first, then preconditions, then the node store,
 * whose version numbers supply the tags.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <algorithm>
#include <cctype>

#include "platform/web/HttpClient.h"
#include "support/LoopbackHttp.h"

namespace hatchery::test {

namespace {

std::string Lower(std::string text) {
  // The parameter is unsigned char because tolower is undefined for negative values, which plain
  // char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Binds to 127.0.0.1 on a free port; returns the socket and fills `port`.
int BindLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname reads the choice back afterwards.
  address.sin_port = 0;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

TestServer::TestServer() {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    {
      // This lock sits in its own block because Handle takes the same non-recursive mutex; holding
      // it across that call would deadlock.
      std::lock_guard lock(mutex_);
      lastHeaders_.clear();
      for (const auto& [name, value] : request.headers) lastHeaders_[Lower(name)] = value;
    }
    Exchange exchange;
    exchange.method = request.method;
    exchange.target = request.target;
    exchange.body = request.body;
    exchange.ifMatch = request.get_header_value("If-Match");
    exchange.ifNoneMatch = request.get_header_value("If-None-Match");
    Handle(exchange);
    response.status = exchange.status;
    if (!exchange.etag.empty()) response.set_header("ETag", exchange.etag);
    response.set_content(exchange.reply, "application/json");
  };
  http_ = std::make_unique<LoopbackHttp>(handler);
}

TestServer::~TestServer() {
  // A handler may still be waiting on a held path. It is woken first, so that stopping the HTTP
  // server does not wait for an answer that cannot come.
  Release();
  http_.reset();
}

std::string TestServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(http_->Port()) + "/"; }

void TestServer::Store(const std::string& path, std::string text) {
  std::lock_guard lock(mutex_);
  // Keys carry the leading slash of a request target: "NextID.json" is kept as "/NextID.json",
  // which is what Handle looks up.
  nodes_["/" + path] = std::move(text);
  versions_["/" + path] = nextVersion_++;
}

std::optional<std::string> TestServer::Stored(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = nodes_.find("/" + path);
  if (found == nodes_.end()) return std::nullopt;
  return found->second;
}

void TestServer::Answer(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  fixed_["/" + path] = Fixed{status, std::move(body)};
}

void TestServer::StopAnswering(const std::string& path) {
  std::lock_guard lock(mutex_);
  fixed_.erase("/" + path);
}

void TestServer::Hold(const std::string& path) {
  std::lock_guard lock(mutex_);
  holding_ = true;
  // One path is remembered at a time, so a later call replaces the earlier path.
  heldPath_ = "/" + path;
}

void TestServer::Release() {
  {
    std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

std::string TestServer::LastTarget() const {
  std::lock_guard lock(mutex_);
  return lastTarget_;
}

std::string TestServer::LastHeader(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto found = lastHeaders_.find(Lower(name));
  // The marker tells a header that was absent from one sent with an empty value, which gives an
  // empty string.
  return found == lastHeaders_.end() ? std::string("(none)") : found->second;
}

int TestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// The caller must hold the mutex. A node at version 3 has the tag "v3", quotes included, and a
// missing node has an empty one. So If-Match fails on a missing node, and If-None-Match with a
// star fails on an existing one.
bool TestServer::Conditions(Exchange& exchange) const {
  auto version = versions_.find(exchange.target);
  const std::string etag = version == versions_.end() ? "" : "\"v" + std::to_string(version->second) + "\"";
  const bool failed = (!exchange.ifMatch.empty() && exchange.ifMatch != etag) ||
                      (exchange.ifNoneMatch == "*" && !etag.empty());
  if (failed) {
    exchange.status = 412;
    exchange.reply = R"({"error":"precondition failed"})";
  }
  return !failed;
}

void TestServer::Handle(Exchange& exchange) {
  std::unique_lock lock(mutex_);
  // Counted and recorded before the wait, so a test can see that a held request has arrived.
  ++requests_;
  const std::string& target = exchange.target;
  lastTarget_ = target;
  // Waiting gives up the mutex, so Release and requests for other paths can go on meanwhile.
  released_.wait(lock, [&] { return !holding_ || target != heldPath_; });
  // Returns before preconditions and store are looked at, so a fixed answer changes no node and
  // carries no tag.
  if (auto fixed = fixed_.find(target); fixed != fixed_.end()) {
    exchange.status = fixed->second.status;
    exchange.reply = fixed->second.body;
    return;
  }
  if (exchange.method != "GET" && !Conditions(exchange)) return;
  if (exchange.method == "GET") {
    auto found = nodes_.find(target);
    exchange.reply = found == nodes_.end() ? "null" : found->second;
  } else if (exchange.method == "PUT") {
    nodes_[target] = exchange.body;
    versions_[target] = nextVersion_++;
    exchange.reply = exchange.body;
  } else {
    nodes_.erase(target);
    versions_.erase(target);
    exchange.reply = "null";
  }
  // Looked up after the operation: a put returns the tag of its new version, and a delete finds no
  // version and returns none.
  if (auto version = versions_.find(target); version != versions_.end())
    exchange.etag = "\"v" + std::to_string(version->second) + "\"";
}

SilentSocket::SilentSocket() {
  fd_ = BindLoopback(port_);
  listen(fd_, 64);  // the kernel completes each connection; nobody ever reads or answers
}

SilentSocket::~SilentSocket() { close(fd_); }

std::string SilentSocket::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

ClosedPort::ClosedPort() { fd_ = BindLoopback(port_); }  // bound, never listened on

ClosedPort::~ClosedPort() { close(fd_); }

std::string ClosedPort::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

bool PumpUntil(HttpClient& client, const std::function<bool()>& done) {
  // The steady clock keeps the limit independent of changes to the system time. The condition is
  // tested first, so one that already holds returns true without pumping.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    client.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace hatchery::test
