#include "platform/engine/Scene.h"

#include <map>

#include "platform/engine/Engine.h"

namespace hatchery {

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name), parent);
  GameObject& ref = *object;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  return ref;
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name,
                   bool activeOnly) {
  for (auto& o : list) {
    if (activeOnly && !o->activeSelf()) continue;
    if (o->name() == name) return o.get();
    if (GameObject* found = FindIn(o->children(), name, activeOnly)) return found;
  }
  return nullptr;
}
void Visit(const std::vector<std::unique_ptr<GameObject>>& list,
           const std::function<void(GameObject&)>& visit) {
  for (auto& o : list) {
    visit(*o);
    Visit(o->children(), visit);
  }
}
}  // namespace

GameObject* Scene::Find(std::string_view name) const { return FindIn(roots_, name, true); }
GameObject* Scene::FindIncludingInactive(std::string_view name) const { return FindIn(roots_, name, false); }
void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const { Visit(roots_, visit); }

namespace SceneRegistry {
namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
  static std::map<std::string, SceneBuilder, std::less<>> builders;
  return builders;
}
}  // namespace
void Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }
const SceneBuilder* Find(std::string_view name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}
}  // namespace SceneRegistry

namespace SceneManager {
void LoadScene(std::string_view name) { Engine::Get().RequestScene(name); }
std::string ActiveSceneName() {
  Scene* s = Engine::Get().activeScene();
  return s ? s->name() : std::string();
}
}  // namespace SceneManager

}  // namespace hatchery
