#pragma once
#include <httplib.h>

#include <atomic>
#include <string>

#include "Options.h"

namespace hatchery::services {

// An httplib server tuned for many keep-alive clients: TCP_NODELAY (else each keep-alive request
// waits on delayed ACKs), a long keep-alive, a worker per connection and a deep accept queue.
class ListeningServer {
 public:
  explicit ListeningServer(const Options& options);

  httplib::Server& routes() { return server_; }
  // Binds the address; returns the port (the chosen one for port 0). Throws on failure.
  int bind(const std::string& host, int port);
  // Serves until stop(); returns false when serving failed.
  bool run();
  void stop() { server_.stop(); }

 private:
  httplib::Server server_;
  std::atomic<int> listeningSocket_{-1};
};

}  // namespace hatchery::services
