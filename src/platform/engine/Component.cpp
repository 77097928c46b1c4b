/*
 * Passes a component's requests on to the engine's shared services, which find its delayed calls
 * by id and its routines by the component itself.
 */
#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace hatchery {

Transform& Component::transform() const { return owner_->transform; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // In these cases only the flag changes; the engine reads it when it wakes the component or its
  // object becomes active.
  if (!owner_->activeInHierarchy() || !awoken_ || Engine::Get().building()) return;
  if (enabled)
    Engine::Guard("OnEnable", [this] { OnEnable(); });
  else
    Engine::Guard("OnDisable", [this] { OnDisable(); });
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::Invoke(std::string_view method, float delaySeconds, std::function<void()> call) {
  // Destruction sets this flag before OnDestroy runs, so OnDestroy cannot schedule new calls.
  if (destroyed_) return;
  Engine& e = Engine::Get();
  // A negative delay counts as none: -1 is due now, not a second ago.
  const std::int64_t due = e.clock().nowNs() + std::max<std::int64_t>(ToNs(delaySeconds), 0);
  e.delayedCalls().Schedule(id_, method, due, std::move(call));
}

void Component::CancelInvoke(std::string_view method) { Engine::Get().delayedCalls().Cancel(id_, method); }
void Component::CancelInvoke() { Engine::Get().delayedCalls().CancelAll(id_); }
bool Component::IsInvoking(std::string_view method) const {
  return Engine::Get().delayedCalls().IsPending(id_, method);
}

void Component::StartCoroutine(Routine routine) {
  if (destroyed_) return;
  Engine::Get().routines().Start(*this, routine.Release());
}

void Component::StopAllCoroutines() { Engine::Get().routines().StopAllOf(*this); }

}  // namespace hatchery
