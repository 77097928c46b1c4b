#pragma once
#include "platform/engine/Application.h"

namespace hatchery {

// The platform's pause and resume: the game leaving the front (its window losing the focus) and
// coming back. A panel that passes them on notes each change once a frame.
class PauseRelay {
 public:
  // Calls `pause(paused)` when the game left or came back to the front since the last call.
  template <class Pause>
  void Follow(Pause&& pause) {
    if (Application::inFront == inFront_) return;
    inFront_ = Application::inFront;
    pause(!inFront_);
  }

 private:
  bool inFront_ = Application::inFront;
};

}  // namespace hatchery
