#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace hatchery {

Transform& Component::transform() const { return owner_->transform; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_->activeInHierarchy() || !awoken_ || Engine::Get().building()) return;
  if (enabled)
    Engine::Guard("OnEnable", [this] { OnEnable(); });
  else
    Engine::Guard("OnDisable", [this] { OnDisable(); });
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::Invoke(std::string_view method, float delaySeconds, std::function<void()> call) {
  if (destroyed_) return;
  Engine::Get().Schedule(*this, method, delaySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view method) {
  auto it = invokes_.find(std::string(method));
  if (it == invokes_.end()) return;
  it->second.generation++;
  it->second.pending = 0;
}

void Component::CancelInvoke() {
  for (auto& [name, slot] : invokes_) {
    slot.generation++;
    slot.pending = 0;
  }
}

bool Component::IsInvoking(std::string_view method) const {
  auto it = invokes_.find(std::string(method));
  return it != invokes_.end() && it->second.pending > 0;
}

void Component::StartCoroutine(Routine routine) {
  if (destroyed_) return;
  Engine::Get().StartRoutine(*this, routine.Release());
}

void Component::StopAllCoroutines() { Engine::Get().StopRoutines(*this); }

}  // namespace hatchery
