#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hatchery {

// The back key (Escape, or a phone's back key): closes the game's panels and never leaves the game.
class DeviceBackButton : public Component {
 public:
  // Set in the scene. A panel the scene does not have stays unset and is passed over.
  GameObject* PetsPanel = nullptr;
  GameObject* RebirthsPanel = nullptr;
  GameObject* StorePanel = nullptr;
  GameObject* SettingsPanel = nullptr;
  GameObject* EggsBuyPanel = nullptr;
  GameObject* ScratchPanel = nullptr;
  GameObject* GamesPanel = nullptr;
  GameObject* LeaderBoardPanel = nullptr;
  GameObject* BoostsPanel = nullptr;

  // When the back key went down in this frame: hides the panels.
  void Update() override;
};

}  // namespace hatchery
