#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace hatchery {

class Component;
class Scene;

// Position (canvas pixels for UI, world units for world objects), rotation about z in degrees, scale;
// size is the rectangle of a UI element or a picture, in the same units as the position.
struct Transform {
  Vector3 localPosition;
  float rotationZ = 0;
  Vector3 localScale{1, 1, 1};
  Vector2 size{100, 100};
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, GameObject* parent);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  Transform transform;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& AddChild(std::string name);
  // Moves this object under another parent (nullptr: a root of the scene), keeping it last in order.
  void SetParent(GameObject* parent);
  // Moves this object among its siblings (the scene's roots for a root) to stand right after
  // `sibling`, so it is drawn over it and under the siblings after it.
  void PlaceAfter(const GameObject& sibling);
  // Position in world or canvas space: the sum of the local positions up the hierarchy.
  Vector3 WorldPosition() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The component, or a missing-object error naming this object.
  template <class T>
  T& RequireComponent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Active objects only, as a find in the active scene sees them.
  static GameObject* Find(std::string_view name);
  // The object, or a missing-object error: for code that cannot go on without it.
  static GameObject& FindRequired(std::string_view name);
  // Destroyed at the end of the frame.
  static void Destroy(GameObject* object);

 private:
  friend class Scene;
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  void PropagateActivation(bool nowActive);
  void DestroyComponents();
  std::unique_ptr<GameObject> Detach();

  Scene* scene_;
  std::string name_;
  GameObject* parent_;
  bool active_ = true;
  bool pendingDestroy_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A needed object: throws the missing-object error when it is absent or hidden.
GameObject& Require(GameObject* object, std::string_view name);

}  // namespace hatchery

#include "platform/engine/Errors.h"
namespace hatchery {
template <class T>
T& GameObject::RequireComponent() const {
  if (T* t = GetComponent<T>()) return *t;
  throw MissingObjectError(name_ + " (component)");
}
}  // namespace hatchery
