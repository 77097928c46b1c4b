#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace hatchery::ads {

namespace detail {
// One handler's connection. Its lock is held while the handler runs, so a disconnect waits for a call
// that another thread is making, and no call starts after it.
struct SlotBase {
  std::recursive_mutex lock;
  std::atomic<bool> connected = true;
};
}  // namespace detail

// Keeps a handler connected to an event for as long as it lives: a component that keeps its
// subscriptions as members is never called after it is gone. Safe to outlive the event itself.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Disconnect();
      slot_ = std::move(other.slot_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Disconnect(); }

  void Disconnect() {
    if (!slot_) return;
    // The slot may be the last reference: it must outlive the hold on its lock.
    const std::shared_ptr<detail::SlotBase> slot = std::move(slot_);
    std::lock_guard hold(slot->lock);
    slot->connected = false;
  }
  bool connected() const { return slot_ != nullptr; }

 private:
  std::shared_ptr<detail::SlotBase> slot_;
};

// An event of an ad service. Handlers run in the order they subscribed; a failing handler is logged
// as one line and the others still run. Emit may be called from any thread (the mobile network's
// reward arrives on its own); EmitCollecting hands the failures back instead of logging them, for a
// thread that must not touch the log.
template <class... Args>
class Signal {
 public:
  explicit Signal(std::string name) : name_(std::move(name)) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Subscribe(std::function<void(Args...)> handler) {
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    std::lock_guard hold(lock_);
    slots_.push_back(slot);
    return Subscription(slot);
  }

  void Emit(Args... args) {
    for (const std::string& failure : EmitCollecting(args...)) Log::Error(failure);
  }

  std::vector<std::string> EmitCollecting(Args... args) {
    std::vector<std::string> failures;
    for (const auto& slot : Connected()) {
      std::lock_guard hold(slot->lock);
      if (!slot->connected) continue;
      try {
        slot->handler(args...);
      } catch (const std::exception& e) {
        failures.push_back(name_ + " handler failed: " + e.what());
      } catch (...) {
        failures.push_back(name_ + " handler failed");
      }
    }
    return failures;
  }

  bool HasSubscribers() { return !Connected().empty(); }
  const std::string& name() const { return name_; }

 private:
  struct Slot : detail::SlotBase {
    std::function<void(Args...)> handler;
  };

  // A copy, so handlers may subscribe and disconnect while the event runs.
  std::vector<std::shared_ptr<Slot>> Connected() {
    std::lock_guard hold(lock_);
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    return slots_;
  }

  std::string name_;
  std::mutex lock_;
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace hatchery::ads
