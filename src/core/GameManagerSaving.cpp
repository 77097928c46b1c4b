// The game manager's autosave cycle and its save button.
#include "core/GameManager.h"
#include "online/SavingData.h"
#include "platform/engine/SceneRefs.h"

namespace hatchery {

// A press while the idle picture shows saves at once; while the saving picture shows, nothing happens.
// Whatever the cycle had pending gives way to the new save, so one cycle runs however often the player
// presses: a press during the success text would otherwise leave that text's step to start a second
// cycle beside the first.
void GameManager::OnClickSaveButt() {
  GameObject& idle = RequireField(NormalSaveIMG, "NormalSaveIMG");
  if (!idle.activeSelf()) return;
  SavingData::staticPostEggsDataToDatabase();
  SavingData::staticPostToDatabase();
  CancelInvoke("OnClickSaveButt");
  if (IsInvoking("HideTEXTSuccSAVE")) {
    CancelInvoke("HideTEXTSuccSAVE");
    RequireField(TEXTSuccSAVE, "TEXTSuccSAVE").SetActive(false);
  }
  idle.SetActive(false);
  RequireField(InSaveIMG, "InSaveIMG").SetActive(true);
  Invoke("ResetSaveButt", 3.0f, [this] { ResetSaveButt(); });
}

void GameManager::ResetSaveButt() {
  RequireField(TEXTSuccSAVE, "TEXTSuccSAVE").SetActive(true);
  RequireField(NormalSaveIMG, "NormalSaveIMG").SetActive(true);
  RequireField(InSaveIMG, "InSaveIMG").SetActive(false);
  Invoke("HideTEXTSuccSAVE", 1.0f, [this] { HideTEXTSuccSAVE(); });
}

void GameManager::HideTEXTSuccSAVE() {
  RequireField(TEXTSuccSAVE, "TEXTSuccSAVE").SetActive(false);
  Invoke("OnClickSaveButt", 3.0f, [this] { OnClickSaveButt(); });
}

}  // namespace hatchery
