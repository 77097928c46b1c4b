#pragma once
#include "pets/SlotsManager.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// On the scratch panel: the scratch mode belongs to its board, so closing the panel in any way (its
// close control, another panel's button) ends the mode as the scratch button would, and the pets
// grid answers clicks again.
class LeaveScratchMode : public Component {
 public:
  Text* scratchButtonLabel = nullptr;  // "TxScratchButt"
  void OnDisable() override {
    if (SlotsManager::MouseStats != "Scratching") return;
    SlotsManager::MouseStats = "Selecting";
    if (scratchButtonLabel) scratchButtonLabel->text = "Scratch!";
  }
};

}  // namespace hatchery::scenes
