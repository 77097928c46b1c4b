#pragma once
#include <memory>
#include <string>

#include "HttpMessage.h"
#include "ServerLimits.h"

namespace hatchery::services {

class RequestLog;

// The event-driven HTTP/1.1 side: a few threads serve every connection; a client past the
// connection cap is told so and closed. Created before anything whose callbacks answer requests
// (the store's writer) and destroyed after it, so no answer is ever posted to a server gone.
class HttpServer {
 public:
  HttpServer(const ServerLimits& limits, RequestLog& log);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and listens; returns the port (the chosen one for port 0). With `sharePort`, other
  // programs that ask for the same may listen on the port too, and the system shares the
  // connections out among them. Throws on failure.
  int bind(const std::string& host, int port, bool sharePort = false);
  // Serves until stop(); `handler` must outlive the call.
  void run(RequestHandler& handler);
  // Any thread, also before run(): run() then returns at once.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hatchery::services
