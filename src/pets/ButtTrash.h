#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace hatchery {

// The trash button: switches the grid between selecting (white) and deleting (red). Its colour, not the
// pointer mode, decides the next switch.
class ButtTrash : public Component {
 public:
  GameObject* PanelPetName = nullptr;
  GameObject* EquipButt = nullptr;
  GameObject* MakeShinyButt = nullptr;
  GameObject* BGUpgradeButt = nullptr;
  GameObject* DeleteButt1 = nullptr;

  void Start() override;
  void OnClickk();
  void resett();
  void ShinybuttFalse();

 private:
  Image& OwnImage();
  Image* image_ = nullptr;
};

}  // namespace hatchery
