#pragma once
#include <memory>
#include <utility>

namespace hatchery {

// Lets an object hand out callbacks that do nothing once it is gone (a service replaced while a
// test ad or a payment it opened is still on screen).
class Lifetime {
 public:
  template <class F>
  auto Guard(F f) const {
    return [alive = std::weak_ptr<const int>(token_), f = std::move(f)](auto&&... args) {
      if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace hatchery
