#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hatchery::scenes {

// Shows and hides objects as others are shown and hidden, while its own object is on show: the level
// panel's arrows stand in for the egg panel's arrows under it, which the egg switch shows and hides.
class FollowShown : public Component {
 public:
  struct Pair {
    GameObject* follower;
    const GameObject* leader;
  };
  std::vector<Pair> pairs;
  void Update() override {
    for (const Pair& p : pairs)
      if (p.follower->activeSelf() != p.leader->activeSelf()) p.follower->SetActive(p.leader->activeSelf());
  }
};

}  // namespace hatchery::scenes
