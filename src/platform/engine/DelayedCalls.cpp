/*
 * Keeps delayed calls in a queue ordered by due time, with a slot per component and method that
 * says which of them still count. Cancelling changes only the slot; RunDue drops the outdated
 * entries when they reach the top.
 */
#include "platform/engine/DelayedCalls.h"

#include "platform/engine/Engine.h"

namespace hatchery {

DelayedCalls::Slot* DelayedCalls::Find(ComponentId component, std::string_view method) {
  auto owner = slots_.find(component);
  if (owner == slots_.end()) return nullptr;
  auto slot = owner->second.find(std::string(method));
  return slot == owner->second.end() ? nullptr : &slot->second;
}

void DelayedCalls::Schedule(ComponentId component, std::string_view method, std::int64_t dueNs,
                            std::function<void()> call) {
  Slot& slot = slots_[component][std::string(method)];
  slot.pending++;
  queue_.push(Pending{dueNs, nextSeq_++, component, std::string(method), slot.generation, std::move(call)});
}

void DelayedCalls::Cancel(ComponentId component, std::string_view method) {
  if (Slot* slot = Find(component, method)) {
    // Queued calls keep the old number. After one Cancel a call of generation 0 no longer matches
    // 1, while a call scheduled next carries 1 and runs.
    slot->generation++;
    slot->pending = 0;
  }
}

void DelayedCalls::CancelAll(ComponentId component) {
  auto owner = slots_.find(component);
  if (owner == slots_.end()) return;
  for (auto& [name, slot] : owner->second) {
    slot.generation++;
    slot.pending = 0;
  }
}

bool DelayedCalls::IsPending(ComponentId component, std::string_view method) const {
  auto owner = slots_.find(component);
  if (owner == slots_.end()) return false;
  auto slot = owner->second.find(std::string(method));
  return slot != owner->second.end() && slot->second.pending > 0;
}

void DelayedCalls::Forget(ComponentId component) { slots_.erase(component); }

void DelayedCalls::RunDue(std::int64_t nowNs) {
  // Calls scheduled from here on get a seq of at least limit and are left for the next run, so a
  // call that reschedules itself without delay cannot loop forever.
  const std::uint64_t limit = nextSeq_;
  while (!queue_.empty() && queue_.top().dueNs <= nowNs && queue_.top().seq < limit) {
    // top() is const, hence the cast. Moving does not alter dueNs or seq, the only fields the
    // order uses, so pop still works.
    Pending p = std::move(const_cast<Pending&>(queue_.top()));
    queue_.pop();
    Slot* slot = Find(p.component, p.method);
    if (!slot || slot->generation != p.generation) continue;
    // Counted off before the call, so inside it IsPending no longer includes this one.
    slot->pending--;
    Engine::Guard(p.method, p.call);
  }
}

void DelayedCalls::Clear() {
  queue_ = {};
  slots_.clear();
}

}  // namespace hatchery
