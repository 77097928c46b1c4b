#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/Routine.h"

namespace hatchery {

class GameObject;
struct Transform;

// Base of every behaviour attached to a game object. The engine calls the lifecycle methods while the
// object is active in the hierarchy and the component is enabled.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  template <class T>
  T* GetComponent() const;

  // Lifecycle, overridden by behaviours.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}

  // Delayed calls by method name. Cancelling a name cancels all its pending calls on this component;
  // they all end when the component is destroyed.
  void Invoke(std::string_view method, float delaySeconds, std::function<void()> call);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Resumable routines: run at once up to their first wait; they end with the component.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  std::uint64_t instanceId() const { return id_; }

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  std::uint64_t id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace hatchery

#include "platform/engine/GameObject.h"

namespace hatchery {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace hatchery
