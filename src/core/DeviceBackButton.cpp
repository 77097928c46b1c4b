/*
 * One press hides all nine panels together, open or not, instead of stepping back through them one
 * at a time.
 */
#include "core/DeviceBackButton.h"

#include "platform/engine/Input.h"

namespace hatchery {

void DeviceBackButton::Update() {
  if (!Input::GetBackKeyDown()) return;
  for (GameObject* panel : {BoostsPanel, PetsPanel, RebirthsPanel, StorePanel, SettingsPanel, EggsBuyPanel,
                            ScratchPanel, GamesPanel, LeaderBoardPanel})
    if (panel) panel->SetActive(false);
}

}  // namespace hatchery
