#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hatchery {

class Text;

// The tap-streak bubble: counts the taps of a streak, raises the tap multiplier from the coin
// multiplier to twice it over 100 taps, and ends the streak 60 fixed steps after the last tap.
class CoinsXup : public Component {
 public:
  Vector3 StartPose;  // resting position, taken at start
  Vector3 tempPose;
  int counter = 0;           // fixed steps since the last tap
  int MultCoinsCounter = 0;  // taps in the current streak
  Text* txMultCoinsCounter = nullptr;

  void Start() override;
  void FixedUpdate() override;
  void OnTapTap();

  // The tap multiplier after the tap that follows `tapsBefore` taps of a streak; `current` when that
  // tap does not change it.
  static float MultiplierAfterTap(int tapsBefore, int rebirths, float current);

 private:
  Vector3 Position() const;
  void SetPosition(Vector3 world);
};

}  // namespace hatchery
