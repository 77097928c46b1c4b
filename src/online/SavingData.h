#pragma once

#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "online/sAFKplayers.h"
#include "platform/engine/Component.h"

namespace hatchery {

// Writes the signed-in player's progress to the database and keeps the month lists of active
// players. Every operation sits behind the save guard: nothing is sent while the name is empty or
// the multiplier is 0 (a logout empties the name, so nothing of its reset reaches the database).
class SavingData : public Component {
 public:
  PlayerData playerDta;  // snapshots made when the component is created; nothing reads them
  EggsPanelData EggsData;
  sAFKplayers AFK;  // the body of every active-player entry
  int afk_Y = 0;    // the month reached by the walk over previous months
  int afk_M = 0;

  static bool SaveGuard();

  // Each builds its record now and sends it; a newer save of a record replaces an older one still
  // waiting to leave, so the last save taken is the last one stored.
  static void staticPostEggsDataToDatabase();
  static void staticPostToDatabase();
  void PostEggsDataToDatabase() { staticPostEggsDataToDatabase(); }
  void PostToDatabase() { staticPostToDatabase(); }

  // Schedules the active-player entry 5 s after the scene start.
  void Start() override;
  // Writes the entry when a date that came later than the entry was due arrives.
  void Update() override;
  // The entry under this month and the deletes of the player's entries of the twelve months before.
  void PutAFKplayer();

 private:
  bool waitingForDate_ = false;
};

}  // namespace hatchery
