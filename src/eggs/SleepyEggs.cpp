/*
 * Puts the last egg to sleep after 300 hatched pets and wakes it when its timer reaches zero or
 * gems are paid. SleepyEggs is the single place that changes the tired flag; it runs every second
 * and after each hatch, and swaps the price for the countdown.
 */
#include "core/VarCntrl.h"
#include "data/EggCatalogue.h"
#include "eggs/SetPicture.h"
#include "eggs/sEggsBuyButt.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {

namespace {
constexpr float kSleepAfterPets = 300;
constexpr float kSleepSeconds = 21600;
constexpr float kWakeUpGems = 3;

std::string TwoChars(float part) {
  std::string text = NumberText::General(part);
  return text.size() == 1 ? "0" + text : text;
}
}  // namespace

std::string SleepCountdownText(float seconds, float& hours, float& minutes, float& secs) {
  float t = seconds;
  hours = minutes = 0;
  // Each turn moves 60 seconds into minutes and 60 minutes into an hour: 3725 gives 1, 2 and a
  // rest of 5, shown as "01:02:05".
  while (t >= 60) {
    minutes += 1;
    if (minutes == 60) {
      hours += 1;
      minutes -= 60;
    }
    t -= 60;
  }
  secs = t;
  return TwoChars(hours) + ":" + TwoChars(minutes) + ":" + TwoChars(secs);
}

void sEggsBuyButt::EverySecondeReal() {
  // The next run is booked before the work, so an exception from SleepyEggs does not end the
  // cycle.
  Invoke("EverySecondeReal", 1.0f, [this] { EverySecondeReal(); });
  SleepyEggs();
}

void sEggsBuyButt::SleepyEggs() {
  // The flag test keeps the timer from being set back to the full 21600 seconds on every call.
  if (VarCntrl::AnimalEggMaxOpen10 >= kSleepAfterPets && !VarCntrl::AnimalEggIsTired10) {
    VarCntrl::AnimalEggIsTired10 = true;
    VarCntrl::AnimalEggTiredTime10 = kSleepSeconds;
  }
  if (VarCntrl::AnimalEggTiredTime10 <= 0 && VarCntrl::AnimalEggIsTired10) {
    VarCntrl::AnimalEggIsTired10 = false;
    // Without this reset the count would still be at its limit, and the next call would put the
    // egg to sleep again.
    VarCntrl::AnimalEggMaxOpen10 = 0;
    RequireField(SleepyEggsGroup, "SleepyEggsGroup").SetActive(false);
    RequireField(ObjTxEggPrice, "ObjTxEggPrice").SetActive(true);
  }
  if (VarCntrl::AnimalEggIsTired10 && currentEgg == EggCatalogue::kZooEgg) {
    RequireField(SleepyEggsGroup, "SleepyEggsGroup").SetActive(true);
    // Hiding the price also blocks purchases, because Buying requires this object to be active.
    RequireField(ObjTxEggPrice, "ObjTxEggPrice").SetActive(false);
    RequireField(TxSleepyEggsTime, "TxSleepyEggsTime").text =
        SleepCountdownText(VarCntrl::AnimalEggTiredTime10, HsleepyEgg, MsleepyEgg, SsleepyEgg);
  }
  if (currentEgg != EggCatalogue::kZooEgg) {
    RequireField(SleepyEggsGroup, "SleepyEggsGroup").SetActive(false);
    RequireField(ObjTxEggPrice, "ObjTxEggPrice").SetActive(true);
  }
}

void sEggsBuyButt::SleepyEggWakeUp() {
  if (VarCntrl::Gems >= kWakeUpGems) {
    // Only the timer is cleared here; the next SleepyEggs call sees zero, resets flag and count
    // and shows the price.
    VarCntrl::AnimalEggTiredTime10 = 0;
    RequireField(WakeUpPanel, "WakeUpPanel").SetActive(false);
    VarCntrl::Gems -= kWakeUpGems;
  } else {
    RequireField(NeedMoreGemsPanel, "NeedMoreGemsPanel").SetActive(true);
    RequireField(WakeUpPanel, "WakeUpPanel").SetActive(false);
  }
}

}  // namespace hatchery
