#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace hatchery {

// The objects of one loaded scene. Builders create them; loading another scene destroys them.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Active objects only; nullptr for a missing or hidden one.
  GameObject* Find(std::string_view name) const;
  // Any object, hidden or not: for builders and tests, never for game code.
  GameObject* FindIncludingInactive(std::string_view name) const;

  // Every object depth-first, in creation order.
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

 private:
  friend class GameObject;
  friend class Engine;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scene builders are registered by name at start-up (see HATCHERY_REGISTER_SCENE).
namespace SceneRegistry {
void Register(const std::string& name, SceneBuilder builder);
const SceneBuilder* Find(std::string_view name);
}  // namespace SceneRegistry

struct SceneRegistration {
  SceneRegistration(const std::string& name, SceneBuilder builder) {
    SceneRegistry::Register(name, std::move(builder));
  }
};

namespace SceneManager {
// Loads the scene at the end of the current frame: the old scene's objects are destroyed first.
void LoadScene(std::string_view name);
std::string ActiveSceneName();
}  // namespace SceneManager

}  // namespace hatchery
