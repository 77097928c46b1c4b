#pragma once
#include <stdexcept>
#include <string>

namespace hatchery::services {

// Input the services refuse; carries the one-line message sent back with a 4xx status.
class BadRequest : public std::runtime_error {
 public:
  explicit BadRequest(const std::string& message, int status = 400)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace hatchery::services
