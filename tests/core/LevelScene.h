#pragma once
#include "platform/engine/Scene.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::test {

// Into a test's scene: the game scene's world, head-up display, income bar (wired), playing-pets bar
// and level panel, built as the game scene builds them, with the level panel open.
scenes::GameSceneParts BuildLevelScene(Scene& scene);

// A component of the active scene on the object of that name, shown or hidden.
template <class T>
T& ComponentOf(const char* name);

}  // namespace hatchery::test

#include "platform/engine/Engine.h"

template <class T>
T& hatchery::test::ComponentOf(const char* name) {
  GameObject* o = Engine::Get().activeScene()->FindIncludingInactive(name);
  if (!o) throw MissingObjectError(name);
  return o->RequireComponent<T>();
}
