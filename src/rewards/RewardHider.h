#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery {

// A scratch-card cell's cover (id 0 to 15), where the cell is scratched, or the board's controller
// (id -1), which also watches the scratch button. Each refreshes the board's labels.
class RewardHider : public Component {
 public:
  int id = -1;
  // Set in the scene.
  Image* ScartchButt = nullptr;         // the scratch button
  Image* Scratches0to16Butt = nullptr;  // the collect button
  Image* MythicPetRewardPanel = nullptr;
  Text* AvailableScratches = nullptr;
  Text* Scratches0to16 = nullptr;
  Text* GemsRewardScratch = nullptr;

  void Start() override { Refresh(); }
  // The controller's: no scratch left ends the scratch mode.
  void Update() override;

  void Scratch(int ID);
  void CallerStart() { Refresh(); }
  // Hides a scratched cell's cover and rewrites the scratch labels and the collect button's colour.
  void Refresh();

 private:
  static void Grant(const std::string& kind);
};

}  // namespace hatchery
