#include "platform/engine/Mailbox.h"

#include "platform/engine/Engine.h"

namespace hatchery {

void Mailbox::Post(Call call) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(call));
}

void Mailbox::Drain() {
  std::vector<Call> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(posted_);
  }
  for (const Call& call : due) Engine::Guard("posted call", call);
}

void Mailbox::Clear() {
  std::lock_guard lock(mutex_);
  posted_.clear();
}

}  // namespace hatchery
