#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Mailbox.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace hatchery {

// The engine's frame loop over the active scene.
//
// One frame, in this order:
//   1. game time advances by the frame time (at most GameClock::kMaxFrameNs);
//   2. pumps run (web request continuations);
//   3. the mailbox is drained: calls posted from other threads run (among them the results of
//      OnWorkerThread, WorkerThread.h);
//   4. components that have not started get Start;
//   5. the fixed steps that fall due (game time in whole nanoseconds, so the count is exact);
//   6. per-frame Update of every active, enabled component;
//   7. delayed calls that are due, earliest first, scheduled before this phase began;
//   8. routines whose wait is over;
//   9. destroyed objects are removed, then a requested scene is loaded;
//  10. the frame's input is cleared.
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

  // Destroys the scene (with its destroy calls), all delayed calls, routines and posted calls; game
  // time back to 0.
  void Reset();

  // Runs a callback the way the engine runs every callback: an exception is logged as one line.
  static void Guard(std::string_view what, const std::function<void()>& call);

  // Called at the start of every frame (the web layer pumps its requests here).
  using Pump = std::function<void()>;
  void AddPump(Pump pump) { pumps_.push_back(std::move(pump)); }

  GameClock& clock() { return clock_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  Routines& routines() { return routines_; }
  // Posts from any thread land here.
  Mailbox& mailbox() { return mailbox_; }

  // Used by Component and GameObject.
  void Register(Component& c);
  void Unregister(Component& c);
  void AfterComponentAdded(Component& c);
  bool building() const { return building_; }
  void MarkDestroy(GameObject& object);

 private:
  void CollectActive();
  void StartPending();
  void RunFixedSteps();
  void RunUpdates();
  void FinishFrame();
  void BuildScene(std::string_view name);
  void DestroyScene();

  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  bool building_ = false;
  std::vector<Pump> pumps_;

  GameClock clock_;
  DelayedCalls delayedCalls_;
  Routines routines_;
  Mailbox mailbox_;

  std::uint64_t nextComponentId_ = 1;
  std::vector<Component*> active_;
  std::vector<GameObject*> doomed_;
};

}  // namespace hatchery
