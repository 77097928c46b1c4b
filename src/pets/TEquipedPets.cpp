/*
 * Rewrites its label every frame from the counters in Pets, so a change needs no separate
 * notification.
 */
#include "pets/TEquipedPets.h"

#include <string>

#include "pets/Pets.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

void TEquipedPets::Start() { Ttext = GetComponent<Text>(); }

void TEquipedPets::Update() {
  OwnLabel(Ttext, gameObject()).text =
      std::to_string(Pets::AlloEqupied) + "/" + std::to_string(Pets::MaxoEqupied);
}

}  // namespace hatchery
