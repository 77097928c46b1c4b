#include "pets/Levels.h"

#include <string>

#include "pets/Pets.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

void Levels::Start() { text_ = GetComponent<Text>(); }

// A selection on an empty slot keeps the text shown before.
void Levels::Update() {
  bool anySelected = false;
  for (std::size_t i = 0; i < Pets::oSelected.size(); ++i) {
    if (!Pets::oSelected[i]) continue;
    anySelected = true;
    if (Pets::petName[i] != "Unknow")
      OwnLabel(text_, gameObject()).text = "LVL " + std::to_string(Pets::lvl[i]) + "/10";
  }
  if (!anySelected) OwnLabel(text_, gameObject()).text.clear();
}

}  // namespace hatchery
