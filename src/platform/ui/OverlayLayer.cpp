/*
 * Keeps overlay roots present in the active scene for as long as their slots are open. A slot owns
 * the shared state, while the registry and the layer component hold weak pointers, so neither
 * keeps a destroyed slot alive. Build creates the root when it can, and KeepAll retries it for
 * open slots that have none. OnDestroy then decides whether a lost root leaves its slot open or
 * closes it.
 */
#include "platform/engine/Screen.h"
#include "platform/ui/OverlayLayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace hatchery {

namespace detail {
struct OverlaySlotState {
  std::string name;
  int order = 0;
  bool open = false;
  GameObject* root = nullptr;
  OverlaySlot::Builder build;
  OverlaySlot::AfterSceneChange after = OverlaySlot::AfterSceneChange::Close;
  std::function<void()> closedByScene;

  static void Build(const std::shared_ptr<OverlaySlotState>& s);
  static void KeepAll();
};
}  // namespace detail

namespace {
using detail::OverlaySlotState;

// Never destroyed, so a slot in a static may leave it at exit in any order.
std::vector<std::weak_ptr<OverlaySlotState>>& Slots() {
  static auto* slots = new std::vector<std::weak_ptr<OverlaySlotState>>;
  return *slots;
}
}  // namespace

void OverlaySlotState::Build(const std::shared_ptr<OverlaySlotState>& s) {
  Engine& engine = Engine::Get();
  Scene* scene = engine.activeScene();
  // Each unmet condition just leaves the slot waiting, since KeepAll calls Build again while it is
  // open.
  if (!s->open || s->root || !scene || engine.building()) return;
  GameObject& root = scene->CreateObject(s->name);
  root.transform.size = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  auto& layer = root.AddComponent<OverlayLayer>();
  layer.order = s->order;
  layer.slot_ = s;
  // Set before the builder runs, so root() already answers inside it and a nested Build returns
  // early.
  s->root = &root;
  Engine::Guard("overlay " + s->name, [&] { s->build(root); });
}

// Once a frame, before anything else runs: an open layer that was lost or hidden comes back.
void OverlaySlotState::KeepAll() {
  std::erase_if(Slots(), [](const std::weak_ptr<OverlaySlotState>& w) { return w.expired(); });
  // Iterates over a copy, because a builder may construct another slot and grow the registry.
  for (const auto& weak : std::vector(Slots())) {
    const auto s = weak.lock();
    if (!s || !s->open) continue;
    if (s->root && !s->root->activeSelf()) s->root->SetActive(true);
    Build(s);
  }
}

void OverlayLayer::OnDestroy() {
  const auto s = slot_.lock();
  // Close clears root before destroying the object, so a deliberate close or a replaced layer
  // stops here.
  if (!s || s->root != &gameObject()) return;
  s->root = nullptr;
  // A root whose scene is no longer the active one is taken as lost to a scene change.
  const bool sceneGoing = Engine::Get().activeScene() != &gameObject().scene();
  if (!sceneGoing || s->after == OverlaySlot::AfterSceneChange::Rebuild) return;
  s->open = false;
  s->build = nullptr;
  // Moved out and called last, so the callback finds the slot closed and may open it again.
  if (auto told = std::exchange(s->closedByScene, nullptr)) told();
}

OverlaySlot::OverlaySlot(std::string name, int order) : state_(std::make_shared<OverlaySlotState>()) {
  static const bool pumping = [] {
    Engine::Get().AddPump(&OverlaySlotState::KeepAll);
    return true;
  }();
  (void)pumping;
  state_->name = std::move(name);
  state_->order = order;
  Slots().push_back(state_);
}

OverlaySlot::~OverlaySlot() { Close(); }

void OverlaySlot::Open(Builder build, AfterSceneChange after, std::function<void()> closedByScene) {
  Close();
  state_->open = true;
  state_->build = std::move(build);
  state_->after = after;
  state_->closedByScene = std::move(closedByScene);
  OverlaySlotState::Build(state_);
}

void OverlaySlot::Close() {
  state_->open = false;
  state_->build = nullptr;
  state_->closedByScene = nullptr;
  GameObject* root = std::exchange(state_->root, nullptr);
  // While its scene is being destroyed the root goes with it; it must not be queued again.
  if (root && Engine::Get().activeScene() == &root->scene()) {
    root->SetActive(false);
    GameObject::Destroy(root);
  }
}

bool OverlaySlot::open() const { return state_->open; }
GameObject* OverlaySlot::root() const { return state_->root; }

}  // namespace hatchery
