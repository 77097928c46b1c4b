/*
 * Runs an httplib server on its own thread; the constructor returns only once it is serving.
 */
#include "support/LoopbackHttp.h"

#include <httplib.h>

namespace hatchery::test {

LoopbackHttp::LoopbackHttp(Handler handler) : server_(std::make_unique<httplib::Server>()) {
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  // Bound before the thread starts, so the port is already known.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackHttp::~LoopbackHttp() {
  server_->stop();
  thread_.join();
}

}  // namespace hatchery::test
