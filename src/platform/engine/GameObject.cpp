/*
 * Keeps the tree of scene objects and tells components when they become active, hidden or
 * destroyed. Each object is owned by its parent's children_ or, for a root, by the scene's roots_;
 * parent_ only points back. Moving and destroying both start with Detach, which takes the object
 * out of its owner's list. Destroy itself only marks the object, and the engine detaches it at the
 * end of the frame.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"

namespace hatchery {

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : scene_(&scene), name_(std::move(name)), parent_(parent) {}

GameObject::~GameObject() {
  // Children go first, while this object's components still exist for their OnDestroy to reach.
  children_.clear();
  DestroyComponents();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool was = activeInHierarchy();
  active_ = active;
  const bool now = activeInHierarchy();
  // Under a hidden parent, both was and now are false: the flag is stored and no callback runs.
  if (was != now && !Engine::Get().building()) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
  for (auto& c : components_) {
    Component* comp = c.get();
    if (nowActive) {
      // Awake runs once, at the first activation, even for a disabled component; OnEnable runs at
      // each activation if it is enabled.
      if (!comp->awoken_) {
        comp->awoken_ = true;
        Engine::Guard("Awake", [comp] { comp->Awake(); });
      }
      if (comp->enabled_) Engine::Guard("OnEnable", [comp] { comp->OnEnable(); });
    } else if (comp->enabled_ && comp->awoken_) {
      Engine::Guard("OnDisable", [comp] { comp->OnDisable(); });
    }
  }
  // A child switched off itself stays hidden whatever its parent does, so its subtree is skipped.
  for (auto& child : children_)
    if (child->active_) child->PropagateActivation(nowActive);
}

GameObject& GameObject::AddChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  // Ownership moves out before the empty entry is erased. The caller must put the object in a list
  // again or let it be destroyed.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void GameObject::SetParent(GameObject* parent) {
  auto self = Detach();
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
}

void GameObject::PlaceAfter(const GameObject& sibling) {
  // Thrown before Detach, while the object still has an owner; later it would be destroyed with
  // self.
  if (&sibling == this || sibling.parent_ != parent_) throw std::logic_error(name_ + ": not a sibling");
  auto self = Detach();
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  // Searched after Detach, whose erase invalidates iterators into this same list.
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &sibling; });
  siblings.insert(it + 1, std::move(self));
}

// Rotation and scale are ignored: a child at x 20 under a parent at x 100 is at 120, even if the
// parent is scaled by 2.
Vector3 GameObject::WorldPosition() const {
  Vector3 p;
  for (const GameObject* o = this; o; o = o->parent_) {
    p.x += o->transform.localPosition.x;
    p.y += o->transform.localPosition.y;
    p.z += o->transform.localPosition.z;
  }
  return p;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Owner, list entry and id must be in place before AfterComponentAdded, which may run Awake at
  // once. On an active object outside scene building, AddComponent therefore returns after Awake.
  c.owner_ = this;
  components_.push_back(std::move(component));
  Engine::Get().Register(c);
  Engine::Get().AfterComponentAdded(c);
}

void GameObject::DestroyComponents() {
  for (auto& c : components_) {
    Component* comp = c.get();
    if (comp->destroyed_) continue;
    // Set before OnDestroy, so Invoke and StartCoroutine do nothing from there on.
    comp->destroyed_ = true;
    // A component that never woke gets no OnDestroy, but its routines and delayed calls are still
    // dropped.
    if (comp->awoken_) Engine::Guard("OnDestroy", [comp] { comp->OnDestroy(); });
    Engine::Get().routines().StopAllOf(*comp);
    Engine::Get().Unregister(*comp);
  }
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Get().MarkDestroy(*object);
}

GameObject* GameObject::Find(std::string_view name) {
  Scene* scene = Engine::Get().activeScene();
  return scene ? scene->Find(name) : nullptr;
}

GameObject& GameObject::FindRequired(std::string_view name) { return Require(Find(name), name); }

GameObject& Require(GameObject* object, std::string_view name) {
  if (!object || !object->activeInHierarchy()) throw MissingObjectError(std::string(name));
  return *object;
}

}  // namespace hatchery
