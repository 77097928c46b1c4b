#include "ListeningServer.h"

#include <sys/socket.h>

#include <stdexcept>

namespace hatchery::services {

ListeningServer::ListeningServer(const Options& options) {
  const size_t threads = options.threads;
  server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_.set_tcp_nodelay(true);
  server_.set_keep_alive_max_count(1000000);
  server_.set_payload_max_length(options.maxBodyBytes);
  server_.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listeningSocket_ = socket;
  });
}

int ListeningServer::bind(const std::string& host, int port) {
  int bound = port;
  if (port == 0)
    bound = server_.bind_to_any_port(host);
  else if (!server_.bind_to_port(host, port))
    bound = -1;
  if (bound <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  // httplib listens with a backlog of 5; many clients connecting at once would see refused or
  // retried connections. Listening again on a bound socket only raises the backlog.
  if (listeningSocket_ >= 0) ::listen(listeningSocket_, SOMAXCONN);
  return bound;
}

bool ListeningServer::run() { return server_.listen_after_bind(); }

}  // namespace hatchery::services
