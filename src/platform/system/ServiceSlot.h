#pragma once
#include <memory>

namespace hatchery {

// The one implementation of a platform service the game talks to: our stand-in unless another was
// installed. Reset puts a fresh stand-in in place, after the old one has gone.
template <class Service, class StandIn>
class ServiceSlot {
 public:
  static Service& Get() {
    if (!current_) Reset();
    return *current_;
  }
  static void Install(std::unique_ptr<Service> service) { current_ = std::move(service); }
  static void Reset() {
    current_.reset();
    current_ = std::make_unique<StandIn>();
  }

 private:
  static inline std::unique_ptr<Service> current_;
};

}  // namespace hatchery
