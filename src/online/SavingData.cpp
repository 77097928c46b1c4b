/*
 * Sends the player's records to the database under paths made from the player name, each time
 * after SaveGuard has passed. Start schedules PutAFKplayer; if there is no date by then, a flag
 * lets Update call it again once there is one.
 */
#include "online/SavingData.h"

#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "platform/engine/Log.h"
#include "platform/text/NumberText.h"

namespace hatchery {

bool SavingData::SaveGuard() { return !VarCntrl::PlayerName.empty() && VarCntrl::Rebirths != 0; }

void SavingData::staticPostEggsDataToDatabase() {
  if (!SaveGuard()) return;
  CloudSaves().Put(CloudPaths::Eggs(VarCntrl::PlayerName), EggsPanelData());
}

void SavingData::staticPostToDatabase() {
  if (!SaveGuard()) return;
  // The snapshot is taken here, so the logged gems are the ones sent.
  const PlayerData record;
  Log::Info("Post To Data Base Gems:" + NumberText::General(record.gems));
  CloudSaves().Put(CloudPaths::Player(VarCntrl::PlayerName), record);
}

void SavingData::Start() {
  Invoke("PutAFKplayer", 5.0f, [this] { PutAFKplayer(); });
}

void SavingData::Update() {
  if (waitingForDate_ && GetCurrentTime::HasDate()) PutAFKplayer();
}

void SavingData::PutAFKplayer() {
  // Cleared first, so Update does not repeat the call on the next frame.
  waitingForDate_ = false;
  if (!SaveGuard()) return;
  // No entry under a zero year or month: the entry follows as soon as the time script answers.
  if (!GetCurrentTime::HasDate()) {
    waitingForDate_ = true;
    return;
  }
  RestClient& database = CloudDatabase();
  const std::string& name = VarCntrl::PlayerName;
  database.Put(CloudPaths::ActivePlayer(GetCurrentTime::Y, GetCurrentTime::M, name), AFK);
  afk_Y = GetCurrentTime::Y;
  afk_M = GetCurrentTime::M;
  // Steps back before each delete, so the current month's entry stays. From 2024-3 the deletes run
  // 2024-2, 2024-1, 2023-12 and on to 2023-3.
  for (int i = 0; i < 12; ++i) {
    if (afk_M == 1) {
      afk_Y -= 1;
      afk_M = 12;
    } else {
      afk_M -= 1;
    }
    database.Delete(CloudPaths::ActivePlayer(afk_Y, afk_M, name));
  }
}

}  // namespace hatchery
