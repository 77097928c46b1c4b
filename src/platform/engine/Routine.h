#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>

namespace hatchery {

class Component;

// What a suspended routine waits for; owned by the engine, shared weakly with wakers.
struct RoutineState {
  enum class Wait { None, Until, NextFrame, Signal };
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  Wait wait = Wait::None;
  std::int64_t wakeAtNs = 0;
  std::uint64_t frameQueued = 0;
  bool signaled = false;
  bool done = false;
};

// A resumable routine: a coroutine that co_awaits Seconds, NextFrame or a signal (web replies).
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine to the engine.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Wakes a routine that waits for a signal; harmless once the routine has ended.
class Waker {
 public:
  Waker() = default;
  explicit Waker(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  void Wake() const {
    if (auto s = state_.lock()) s->signaled = true;
  }
  bool alive() const {
    auto s = state_.lock();
    return s && !s->done;
  }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Awaitable helpers. `co_await Seconds(1)` resumes after that much game time; `co_await NextFrame()`
// resumes in the next frame's routine phase.
struct Seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Base for awaitables completed from outside (a web reply): OnSuspend gets a waker to call later.
template <class Derived>
struct SignalAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& s = *h.promise().state;
    s.wait = RoutineState::Wait::Signal;
    s.signaled = false;
    static_cast<Derived*>(this)->OnSuspend(Waker(h.promise().state));
  }
};

}  // namespace hatchery
