#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace hatchery {

// The resumable routines that are running, each owned by a component: started at once up to their
// first wait, resumed when the wait is over, ended with their component.
class Routines {
 public:
  void Start(Component& owner, Routine::Handle handle);
  void StopAllOf(const Component& owner);
  // Resumes every routine whose wait is over (a time, the next frame, a signal); drops the ended ones.
  void ResumeDue(std::int64_t nowNs, std::uint64_t frame);
  void Clear();

  // Used by the awaitables.
  static void WaitUntil(RoutineState& s, std::int64_t ns);
  static void WaitNextFrame(RoutineState& s, std::uint64_t frame);

 private:
  void Resume(RoutineState& s);

  std::vector<std::shared_ptr<RoutineState>> running_;
  RoutineState* current_ = nullptr;
};

}  // namespace hatchery
