#include "pets/TEquipedPets.h"

#include <string>

#include "platform/ui/UiRefs.h"
#include "pets/Pets.h"

namespace hatchery {

void TEquipedPets::Start() { Ttext = GetComponent<Text>(); }

void TEquipedPets::Update() {
  OwnLabel(Ttext, gameObject()).text = std::to_string(Pets::AlloEqupied) + "/" + std::to_string(Pets::MaxoEqupied);
}

}  // namespace hatchery
