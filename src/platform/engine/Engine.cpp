/*
 * Drives the active scene frame by frame. Frame gathers one list of active components and uses it
 * for Start, fixed steps and Update, so a component added after that waits for the next frame.
 * BuildScene fills a scene with callbacks held back, then wakes its components. Objects marked for
 * destruction and scenes requested during a frame wait for FinishFrame, so the loops do not lose
 * the objects they walk over.
 */
#include "platform/engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

namespace hatchery {

namespace {
std::string TypeName(const Component& c) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(c).name();
  // The demangler allocates with malloc; on failure the pointer is null, which free accepts.
  std::free(name);
  return out;
}
}  // namespace

Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

void Engine::Guard(std::string_view what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed");
  }
}

void Engine::Frame(float deltaSeconds) {
  clock_.BeginFrame(deltaSeconds);
  for (auto& pump : pumps_) Guard("pump", pump);
  mailbox_.Drain();
  CollectActive();
  StartPending();
  RunFixedSteps();
  RunUpdates();
  delayedCalls_.RunDue(clock_.nowNs());
  routines_.ResumeDue(clock_.nowNs(), clock_.frameCount());
  FinishFrame();
  Input::EndFrame();
}

void Engine::RunFor(float seconds) {
  const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 30;
  // At 30 frames per second this is 33,333,333 ns; the last frame is cut to the time left.
  const std::int64_t frame = 1'000'000'000LL / fps;
  const std::int64_t end = clock_.nowNs() + ToNs(seconds);
  while (clock_.nowNs() < end) Frame(static_cast<float>(std::min(frame, end - clock_.nowNs()) / 1e9));
}

void Engine::CollectActive() {
  active_.clear();
  if (!scene_) return;
  scene_->ForEachObject([this](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (c->enabled_ && !c->destroyed_) active_.push_back(c.get());
  });
}

void Engine::StartPending() {
  for (Component* c : active_) {
    // Checked again because an earlier Start may have disabled this component or hidden its
    // object.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not repeated every frame.
    c->started_ = true;
    Guard(TypeName(*c) + ".Start", [c] { c->Start(); });
  }
}

void Engine::RunFixedSteps() {
  while (clock_.TakeFixedStep())
    for (Component* c : active_)
      if (c->started_ && c->isActiveAndEnabled()) Guard("FixedUpdate", [c] { c->FixedUpdate(); });
}

void Engine::RunUpdates() {
  for (Component* c : active_)
    if (c->started_ && c->isActiveAndEnabled()) Guard("Update", [c] { c->Update(); });
}

// Ids are not reused, even after Reset, so a new component cannot inherit another's delayed calls.
void Engine::Register(Component& c) { c.id_ = nextComponentId_++; }

void Engine::Unregister(Component& c) {
  delayedCalls_.Forget(c.id_);
  std::erase(active_, &c);
}

void Engine::AfterComponentAdded(Component& c) {
  // Awake comes later in these cases: from BuildScene, or from PropagateActivation when the object
  // is first shown.
  if (building_ || !c.gameObject().activeInHierarchy()) return;
  c.awoken_ = true;
  Guard("Awake", [&c] { c.Awake(); });
  if (c.enabled_ && !c.destroyed_) Guard("OnEnable", [&c] { c.OnEnable(); });
}

void Engine::MarkDestroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  doomed_.push_back(&object);
}

void Engine::FinishFrame() {
  if (!doomed_.empty()) {
    std::vector<GameObject*> doomed;
    // Objects that OnDestroy marks go into the emptied doomed_, not the list being walked.
    doomed.swap(doomed_);
    std::vector<GameObject*> tops;
    for (GameObject* o : doomed) {
      bool underDoomed = false;
      // A doomed child of a doomed panel goes with the panel; detaching it separately would touch
      // freed memory.
      for (GameObject* p = o->parent_; p; p = p->parent_) underDoomed = underDoomed || p->pendingDestroy_;
      if (!underDoomed) tops.push_back(o);
    }
    for (GameObject* o : tops) o->Detach().reset();
  }
  if (!pendingScene_.empty()) {
    std::string name;
    // Emptied before building, so a scene requested by an Awake in the new one is kept for the
    // next frame.
    name.swap(pendingScene_);
    BuildScene(name);
  }
}

void Engine::DestroyScene() {
  active_.clear();
  doomed_.clear();
  scene_.reset();
}

void Engine::BuildScene(std::string_view name) {
  // Looked up before the old scene is destroyed: an unknown name leaves the current scene running.
  const SceneBuilder* builder = SceneRegistry::Find(name);
  if (!builder) {
    Log::Error("no scene named " + std::string(name));
    return;
  }
  DestroyScene();
  scene_ = std::make_unique<Scene>(std::string(name));
  building_ = true;
  Guard("building " + std::string(name), [&] { (*builder)(*scene_); });
  building_ = false;
  // Listed first because an Awake may add objects; their components are woken as they are added.
  std::vector<Component*> created;
  scene_->ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) created.push_back(c.get());
  });
  for (Component* c : created) {
    // An earlier Awake may have woken this one by hiding and showing its object.
    if (c->awoken_ || c->destroyed_) continue;
    c->awoken_ = true;
    Guard(TypeName(*c) + ".Awake", [c] { c->Awake(); });
    if (c->enabled_ && !c->destroyed_ && c->gameObject().activeInHierarchy())
      Guard(TypeName(*c) + ".OnEnable", [c] { c->OnEnable(); });
  }
}

void Engine::LoadSceneNow(std::string_view name) { BuildScene(name); }

void Engine::Reset() {
  // The scene goes first, so whatever its OnDestroy calls schedule or post is cleared below. Pumps
  // stay registered.
  DestroyScene();
  pendingScene_.clear();
  routines_.Clear();
  delayedCalls_.Clear();
  mailbox_.Clear();
  clock_ = GameClock{};
}

}  // namespace hatchery
