#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace hatchery {

namespace detail {
struct OverlaySlotState;
}

// Marks a root object as a platform-owned layer over the active scene (a test ad, the banner strip,
// the payment dialog): the drawing layer draws and hit-tests such roots after every other root, the
// lowest order first. Its objects are ordinary scene objects, so they are found, drawn and clicked
// like any other.
class OverlayLayer : public Component {
 public:
  enum Order : int { kBanner = 0, kDialog = 1, kAd = 2 };
  int order = kBanner;

  void OnDestroy() override;

 private:
  friend struct detail::OverlaySlotState;
  std::weak_ptr<detail::OverlaySlotState> slot_;
};

// One overlay layer a service shows and takes away. While it is open its root stays in the active
// scene: when anything but a scene change destroys or hides it, the next frame puts it back as it
// was. When the scene goes, the layer is either built again in the next scene (a banner stays on
// screen) or closed, and the owner is told (a test ad or a payment ends with its scene).
class OverlaySlot {
 public:
  using Builder = std::function<void(GameObject& root)>;
  enum class AfterSceneChange { Rebuild, Close };

  OverlaySlot(std::string name, int order);
  ~OverlaySlot();
  OverlaySlot(const OverlaySlot&) = delete;
  OverlaySlot& operator=(const OverlaySlot&) = delete;

  // Shows the layer; `build` fills a full-canvas root now (or at the next frame while a scene is
  // being built) and at every rebuild. Opening an open layer replaces it.
  void Open(Builder build, AfterSceneChange after, std::function<void()> closedByScene = {});
  void Close();
  bool open() const;
  GameObject* root() const;  // nullptr while it waits to be built

 private:
  std::shared_ptr<detail::OverlaySlotState> state_;
};

}  // namespace hatchery
