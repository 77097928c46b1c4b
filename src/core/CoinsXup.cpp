/*
 * Carries one bubble through a tap streak: OnTapTap moves it to the pointer and restarts the step
 * counter, and FixedUpdate lifts it and later ends the streak. The two share the multiplier
 * through GameManager::MultCoins, which a tap writes and the end of the streak puts back to 1.
 */
#include "core/CoinsXup.h"

#include "core/GameManager.h"
#include "core/VarCntrl.h"
#include "core/WrappingInt.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"

namespace hatchery {

void CoinsXup::Start() { StartPose = Position(); }

float CoinsXup::MultiplierAfterTap(int tapsBefore, int rebirths, float current) {
  const float r = static_cast<float>(rebirths);
  switch (tapsBefore) {
    case 0:
      return r;
    // The case is the count before this tap, so 9 means the tenth: with 4 rebirths it gives 4.4,
    // which taps 11 to 19 keep.
    case 9:
      return r * 1.1f;
    case 19:
      return r * 1.2f;
    case 29:
      return r * 1.3f;
    case 39:
      return r * 1.4f;
    case 49:
      return r * 1.5f;
    case 59:
      return r * 1.6f;
    case 69:
      return r * 1.7f;
    case 79:
      return r * 1.8f;
    case 89:
      return r * 1.9f;
    case 99:
      return static_cast<float>(WrappingDouble(rebirths));
    default:
      return current;
  }
}

void CoinsXup::OnTapTap() {
  const int n = MultCoinsCounter;
  counter = 0;
  MultCoinsCounter = n + 1;
  GameManager::MultCoins = MultiplierAfterTap(n, VarCntrl::Rebirths, GameManager::MultCoins);
  RequireField(txMultCoinsCounter, "txMultCoinsCounter").text =
      "<size=25>x</size>" + NumberText::General(GameManager::MultCoins);
  const Vector3 world = Camera::ScreenToWorldPoint(Input::mousePosition());
  SetPosition({world.x, world.y, 0});
}

void CoinsXup::FixedUpdate() {
  counter += 1;
  // Nine steps of 0.5 lift the bubble 4.5 units; it then rests until step 60.
  if (counter <= 9) {
    tempPose = Position();
    tempPose.y += 0.5f;
    SetPosition(tempPose);
  } else if (counter >= 60) {
    counter = 0;
    SetPosition(StartPose);
    gameObject().SetActive(false);
    GameManager::MultCoins = 1;
    MultCoinsCounter = 0;
  }
}

// Positions are in world space: the bubble may sit under a moved parent.
Vector3 CoinsXup::Position() const { return gameObject().WorldPosition(); }

void CoinsXup::SetPosition(Vector3 world) {
  Vector3 parent{};
  if (GameObject* p = gameObject().parent()) parent = p->WorldPosition();
  // localPosition is relative to the parent; without one, the zero vector leaves the world
  // position as it is.
  transform().localPosition = {world.x - parent.x, world.y - parent.y, world.z - parent.z};
}

}  // namespace hatchery
