#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hatchery {

// The buttons that open and close the pets grid; the one with ID 1 shows the panel at start.
class ButtSetImagess : public Component {
 public:
  int ID = 0;
  GameObject* ShowPetsPanel = nullptr;

  void Start() override;
  void OnClickPetsButtTrue();
  void OnClickPetsButtFalse();
  void OnClickPrint();
};

}  // namespace hatchery
