#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Routine.h"

namespace hatchery {

// A result that a callback delivers later, started at once and awaited in a routine when it is
// needed: `Pending<RestAnswer> a = ...; Pending<RestAnswer> b = ...; co_await a; co_await b;` sends
// both requests before waiting for either. The callback holds only the shared slot, so a routine that
// ended with its component is simply not resumed. Only the first delivery counts.
template <class Result>
class Pending : public SignalAwaitable<Pending<Result>> {
 public:
  using Deliver = std::function<void(Result)>;

  // Calls `start` now with the deliverer; `start` may deliver at once.
  explicit Pending(const std::function<void(Deliver)>& start) {
    start([slot = slot_](Result result) {
      if (slot->result) return;
      slot->result = std::move(result);
      slot->waker.Wake();
    });
  }

  bool done() const { return slot_->result.has_value(); }
  const Result& result() const { return *slot_->result; }

  bool await_ready() const noexcept { return done(); }
  void OnSuspend(Waker waker) { slot_->waker = std::move(waker); }
  const Result& await_resume() const { return *slot_->result; }

 private:
  struct Slot {
    std::optional<Result> result;
    Waker waker;
  };
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace hatchery
