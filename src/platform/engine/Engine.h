#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace hatchery {

// The engine's runtime: the active scene, game time, delayed calls and routines.
//
// One frame, in this order:
//   1. time advances by the frame time; pumps run (web request continuations);
//   2. components that have not started get Start;
//   3. the fixed steps that fall due (game time in whole nanoseconds, so the count is exact);
//   4. per-frame Update of every active, enabled component;
//   5. delayed calls that are due, earliest first, scheduled before this phase began;
//   6. routines whose wait is over;
//   7. destroyed objects are removed, then a requested scene is loaded;
//   8. the frame's input is cleared.
class Engine {
 public:
  static Engine& Get();

  // Advances one frame of the given length in seconds.
  void Frame(float deltaSeconds);
  // Runs frames of 1/targetFrameRate until the given game time has passed (virtual time for tests).
  void RunFor(float seconds);
  // Builds a scene at once (start-up and tests); LoadScene defers to the end of the frame.
  void LoadSceneNow(std::string_view name);
  void RequestScene(std::string_view name) { pendingScene_ = std::string(name); }
  Scene* activeScene() const { return scene_.get(); }

  // Destroys the scene (with its destroy calls), all delayed calls and routines; time back to 0.
  void Reset();

  // Runs a callback the way the engine runs every callback: an exception is logged as one line.
  static void Guard(std::string_view what, const std::function<void()>& call);

  // Called at the start of every frame (the web layer pumps its requests here).
  using Pump = std::function<void()>;
  void AddPump(Pump pump) { pumps_.push_back(std::move(pump)); }

  // Time, in whole nanoseconds.
  std::int64_t nowNs() const { return nowNs_; }
  std::int64_t fixedStepNs() const { return fixedStepNs_; }
  void SetFixedStep(float seconds);
  bool inFixedStep() const { return inFixedStep_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t fixedStepCount() const { return fixedStepCount_; }

  // Used by Component and the awaitables.
  void Schedule(Component& c, std::string_view method, float delaySeconds, std::function<void()> call);
  void StartRoutine(Component& c, Routine::Handle handle);
  void StopRoutines(Component& c);
  void WaitUntil(RoutineState& s, std::int64_t ns);
  void WaitNextFrame(RoutineState& s);
  void Register(Component& c);
  void Unregister(Component& c);
  void AfterComponentAdded(Component& c);
  bool building() const { return building_; }
  void MarkDestroy(GameObject& object);

 private:
  struct Pending {
    std::int64_t dueNs;
    std::uint64_t seq;
    std::uint64_t componentId;
    std::string method;
    std::uint32_t generation;
    std::function<void()> call;
  };
  struct Later {
    bool operator()(const Pending& a, const Pending& b) const {
      return a.dueNs != b.dueNs ? a.dueNs > b.dueNs : a.seq > b.seq;
    }
  };

  void CollectActive();
  void StartPending();
  void RunFixedSteps();
  void RunUpdates();
  void RunDelayedCalls();
  void RunRoutines();
  void Resume(RoutineState& s);
  void FinishFrame();
  void BuildScene(std::string_view name);
  void DestroyScene();

  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  bool building_ = false;
  std::vector<Pump> pumps_;

  std::int64_t nowNs_ = 0;
  std::int64_t fixedAccumNs_ = 0;
  std::int64_t fixedStepNs_ = 20'000'000;
  float deltaTime_ = 0;
  bool inFixedStep_ = false;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedStepCount_ = 0;

  std::uint64_t nextComponentId_ = 1;
  std::unordered_map<std::uint64_t, Component*> live_;
  std::vector<Component*> active_;

  std::uint64_t nextSeq_ = 0;
  std::priority_queue<Pending, std::vector<Pending>, Later> delayed_;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  RoutineState* running_ = nullptr;
  std::vector<GameObject*> doomed_;
};

// Game time, as components read it.
namespace Time {
float deltaTime();       // the frame time, or the fixed step inside a fixed step
float time();            // seconds since the engine started
float fixedDeltaTime();  // the fixed step, a setting
}  // namespace Time

// Frame-rate and vertical-sync settings the game sets; the desktop program honours them.
struct Application {
  static inline int targetFrameRate = 30;
  static inline int vSyncCount = 1;
};

}  // namespace hatchery
