#include "platform/engine/Routines.h"

#include <exception>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace hatchery {

void Routines::Start(Component& owner, Routine::Handle handle) {
  auto state = handle.promise().state;
  state->handle = handle;
  state->owner = &owner;
  running_.push_back(state);
  Resume(*state);
}

void Routines::Resume(RoutineState& s) {
  s.wait = RoutineState::Wait::None;
  RoutineState* outer = current_;
  current_ = &s;
  s.handle.resume();
  current_ = outer;
  if (s.done && s.handle) {
    s.handle.destroy();
    s.handle = nullptr;
  }
}

void Routines::StopAllOf(const Component& owner) {
  for (auto& s : running_) {
    if (s->owner != &owner || s->done) continue;
    s->done = true;
    // A routine that stops itself is destroyed once it has suspended.
    if (s.get() != current_ && s->handle) {
      s->handle.destroy();
      s->handle = nullptr;
    }
  }
}

void Routines::WaitUntil(RoutineState& s, std::int64_t ns) {
  s.wait = RoutineState::Wait::Until;
  s.wakeAtNs = ns;
}

void Routines::WaitNextFrame(RoutineState& s, std::uint64_t frame) {
  s.wait = RoutineState::Wait::NextFrame;
  s.frameQueued = frame;
}

void Routines::ResumeDue(std::int64_t nowNs, std::uint64_t frame) {
  const std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = running_[i];
    if (s->done) continue;
    const bool ready = (s->wait == RoutineState::Wait::Until && nowNs >= s->wakeAtNs) ||
                       (s->wait == RoutineState::Wait::NextFrame && frame > s->frameQueued) ||
                       (s->wait == RoutineState::Wait::Signal && s->signaled);
    if (ready) Resume(*s);
  }
  std::erase_if(running_, [](const std::shared_ptr<RoutineState>& s) {
    if (!s->done) return false;
    if (s->handle) s->handle.destroy();
    s->handle = nullptr;
    return true;
  });
}

void Routines::Clear() { running_.clear(); }

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

void Seconds::await_suspend(Routine::Handle h) const {
  const GameClock& clock = Engine::Get().clock();
  Routines::WaitUntil(*h.promise().state, clock.nowNs() + ToNs(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const {
  Routines::WaitNextFrame(*h.promise().state, Engine::Get().clock().frameCount());
}

}  // namespace hatchery
