#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace hatchery {

// Guides a new player with eight bobbing arrows that point at the controls to press, one after the
// other; the controls they point at pass the steps. The player-state flag `VarCntrl.tutorial` is
// cleared when the second arrow is passed.
class Tutorial : public Component {
 public:
  static constexpr float kBobStep = 0.1f;  // world units per fixed step
  static constexpr int kCycle = 50;        // fixed steps of one bob, there and back

  // Set in the scene, in the order of the steps. Which one shows at the start is the scene's choice.
  GameObject* Arrow1 = nullptr;
  GameObject* Arrow2 = nullptr;
  GameObject* Arrow3 = nullptr;
  GameObject* Arrow4 = nullptr;
  GameObject* Arrow5 = nullptr;
  GameObject* Arrow6 = nullptr;
  GameObject* Arrow7 = nullptr;
  GameObject* Arrow8 = nullptr;
  int counter = 0;   // fixed steps of the bobbing cycle
  Vector3 tempPose;  // working position

  // The bobbing of the current arrow.
  void FixedUpdate() override;
  // Passes the arrow that step n follows; a step that does not match the arrow shown does nothing.
  void NextStep(int n);
  // Passes the second arrow: the third shows 5 s later.
  void InvokeNextStep();
  void Step3();

  // Where arrow k (1 to 8) moves in the first half of its bob: one step along one world axis.
  static Vector3 BobDirection(int k);

 private:
  GameObject& Arrow(int k) const;
  bool Shown(int k) const { return Arrow(k).activeSelf(); }
  // Hides arrow k and shows the next one, if there is one.
  void Pass(int k);
};

}  // namespace hatchery
