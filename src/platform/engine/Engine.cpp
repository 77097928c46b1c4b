#include "platform/engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

namespace hatchery {

namespace {
constexpr std::int64_t kMaxFrameNs = 333'333'333;  // a long stall advances at most a third of a second

std::int64_t ToNs(float seconds) { return std::llround(static_cast<double>(seconds) * 1e9); }

std::string TypeName(const Component& c) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(c).name();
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

void Engine::SetFixedStep(float seconds) { fixedStepNs_ = std::max<std::int64_t>(ToNs(seconds), 1'000'000); }

void Engine::Frame(float deltaSeconds) {
  std::int64_t dt = std::clamp<std::int64_t>(ToNs(deltaSeconds), 0, kMaxFrameNs);
  nowNs_ += dt;
  deltaTime_ = static_cast<float>(dt / 1e9);
  frameCount_++;
  for (auto& pump : pumps_) Guard("pump", pump);
  CollectActive();
  StartPending();
  fixedAccumNs_ += dt;
  RunFixedSteps();
  RunUpdates();
  RunDelayedCalls();
  RunRoutines();
  FinishFrame();
  Input::EndFrame();
}

void Engine::RunFor(float seconds) {
  const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 30;
  const std::int64_t frame = 1'000'000'000LL / fps;
  const std::int64_t end = nowNs_ + ToNs(seconds);
  while (nowNs_ < end) Frame(static_cast<float>(std::min(frame, end - nowNs_) / 1e9));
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
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    Guard(TypeName(*c) + ".Start", [c] { c->Start(); });
  }
}

void Engine::RunFixedSteps() {
  while (fixedAccumNs_ >= fixedStepNs_) {
    fixedAccumNs_ -= fixedStepNs_;
    fixedStepCount_++;
    inFixedStep_ = true;
    for (Component* c : active_)
      if (c->started_ && c->isActiveAndEnabled()) Guard("FixedUpdate", [c] { c->FixedUpdate(); });
    inFixedStep_ = false;
  }
}

void Engine::RunUpdates() {
  for (Component* c : active_)
    if (c->started_ && c->isActiveAndEnabled()) Guard("Update", [c] { c->Update(); });
}

void Engine::Register(Component& c) {
  c.id_ = nextComponentId_++;
  live_[c.id_] = &c;
}

void Engine::Unregister(Component& c) {
  live_.erase(c.id_);
  std::erase(active_, &c);
}

void Engine::AfterComponentAdded(Component& c) {
  if (building_ || !c.gameObject().activeInHierarchy()) return;
  c.awoken_ = true;
  Guard("Awake", [&c] { c.Awake(); });
  if (c.enabled_ && !c.destroyed_) Guard("OnEnable", [&c] { c.OnEnable(); });
}

void Engine::Schedule(Component& c, std::string_view method, float delaySeconds, std::function<void()> call) {
  auto& slot = c.invokes_[std::string(method)];
  slot.pending++;
  delayed_.push(Pending{nowNs_ + std::max<std::int64_t>(ToNs(delaySeconds), 0), nextSeq_++, c.id_,
                        std::string(method), slot.generation, std::move(call)});
}

void Engine::RunDelayedCalls() {
  const std::uint64_t limit = nextSeq_;
  while (!delayed_.empty() && delayed_.top().dueNs <= nowNs_ && delayed_.top().seq < limit) {
    Pending p = std::move(const_cast<Pending&>(delayed_.top()));
    delayed_.pop();
    auto it = live_.find(p.componentId);
    if (it == live_.end()) continue;
    auto slot = it->second->invokes_.find(p.method);
    if (slot == it->second->invokes_.end() || slot->second.generation != p.generation) continue;
    slot->second.pending--;
    Guard(p.method, p.call);
  }
}

void Engine::StartRoutine(Component& c, Routine::Handle handle) {
  auto state = handle.promise().state;
  state->handle = handle;
  state->owner = &c;
  routines_.push_back(state);
  Resume(*state);
}

void Engine::Resume(RoutineState& s) {
  s.wait = RoutineState::Wait::None;
  RoutineState* outer = running_;
  running_ = &s;
  s.handle.resume();
  running_ = outer;
  if (s.done && s.handle) {
    s.handle.destroy();
    s.handle = nullptr;
  }
}

void Engine::StopRoutines(Component& c) {
  for (auto& s : routines_) {
    if (s->owner != &c || s->done) continue;
    s->done = true;
    // A routine that stops itself is destroyed once it has suspended.
    if (s.get() != running_ && s->handle) {
      s->handle.destroy();
      s->handle = nullptr;
    }
  }
}

void Engine::WaitUntil(RoutineState& s, std::int64_t ns) {
  s.wait = RoutineState::Wait::Until;
  s.wakeAtNs = ns;
}

void Engine::WaitNextFrame(RoutineState& s) {
  s.wait = RoutineState::Wait::NextFrame;
  s.frameQueued = frameCount_;
}

void Engine::RunRoutines() {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done) continue;
    const bool ready = (s->wait == RoutineState::Wait::Until && nowNs_ >= s->wakeAtNs) ||
                       (s->wait == RoutineState::Wait::NextFrame && frameCount_ > s->frameQueued) ||
                       (s->wait == RoutineState::Wait::Signal && s->signaled);
    if (ready) Resume(*s);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
    if (!s->done) return false;
    if (s->handle) s->handle.destroy();
    s->handle = nullptr;
    return true;
  });
}

void Engine::MarkDestroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  doomed_.push_back(&object);
}

void Engine::FinishFrame() {
  if (!doomed_.empty()) {
    std::vector<GameObject*> doomed;
    doomed.swap(doomed_);
    std::vector<GameObject*> tops;
    for (GameObject* o : doomed) {
      bool underDoomed = false;
      for (GameObject* p = o->parent_; p; p = p->parent_) underDoomed = underDoomed || p->pendingDestroy_;
      if (!underDoomed) tops.push_back(o);
    }
    for (GameObject* o : tops) o->Detach().reset();
  }
  if (!pendingScene_.empty()) {
    std::string name;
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
  std::vector<Component*> created;
  scene_->ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) created.push_back(c.get());
  });
  for (Component* c : created) {
    if (c->awoken_ || c->destroyed_) continue;
    c->awoken_ = true;
    Guard(TypeName(*c) + ".Awake", [c] { c->Awake(); });
    if (c->enabled_ && !c->destroyed_ && c->gameObject().activeInHierarchy())
      Guard(TypeName(*c) + ".OnEnable", [c] { c->OnEnable(); });
  }
}

void Engine::LoadSceneNow(std::string_view name) { BuildScene(name); }

void Engine::Reset() {
  DestroyScene();
  pendingScene_.clear();
  routines_.clear();
  delayed_ = {};
  live_.clear();
  nowNs_ = fixedAccumNs_ = 0;
  fixedStepNs_ = 20'000'000;
  deltaTime_ = 0;
  frameCount_ = fixedStepCount_ = 0;
  Application::targetFrameRate = 30;
  Application::vSyncCount = 1;
  Input::Reset();
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Get().MarkDestroy(*object);
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

void Seconds::await_suspend(Routine::Handle h) const {
  Engine& e = Engine::Get();
  e.WaitUntil(*h.promise().state, e.nowNs() + ToNs(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const { Engine::Get().WaitNextFrame(*h.promise().state); }

namespace Time {
float deltaTime() {
  Engine& e = Engine::Get();
  return e.inFixedStep() ? fixedDeltaTime() : e.deltaTime();
}
float time() { return static_cast<float>(Engine::Get().nowNs() / 1e9); }
float fixedDeltaTime() { return static_cast<float>(Engine::Get().fixedStepNs() / 1e9); }
}  // namespace Time

}  // namespace hatchery
