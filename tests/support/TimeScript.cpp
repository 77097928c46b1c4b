#include "support/TimeScript.h"

#include <httplib.h>

namespace hatchery::test {

TimeScript::TimeScript(std::string reply)
    : server_(std::make_unique<httplib::Server>()), reply_(std::move(reply)) {
  server_->set_keep_alive_max_count(1);
  server_->Get("/time", [this](const httplib::Request&, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    ++requests_;
    const std::string reply = reply_;
    const auto delay = delay_;
    lock.unlock();
    std::this_thread::sleep_for(delay);
    response.set_content(reply, "text/plain");
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

TimeScript::~TimeScript() {
  server_->stop();
  thread_.join();
}

std::string TimeScript::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

void TimeScript::SetReply(std::string reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

void TimeScript::SetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

int TimeScript::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace hatchery::test
