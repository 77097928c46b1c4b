// The playing-pets bar: the equipped pets' pictures, highest rate first, in up to 30 places.
#include "pets/Pets.h"
#include "pets/SlotNames.h"
#include "platform/engine/Errors.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

namespace {
int FreePlace() {
  for (int k = 0; k < Pets::GamePets; ++k)
    if (!Pets::oPetsPlaying.at(static_cast<std::size_t>(k))) return k;
  return -1;
}
}  // namespace

void Pets::setPetsPlayingIMGS() {
  for (int k = 0; k < GamePets; ++k) {
    oPetsPlaying.at(static_cast<std::size_t>(k)) = false;
    FindImage(SlotNames::PetPlaying(k)).sprite = Unknow;
  }
  // The last slot is not examined.
  for (int j = 0; j + 1 < SlotsStorage; ++j) {
    if (!oEqupied.at(static_cast<std::size_t>(j))) continue;
    const int k = FreePlace();
    if (k < 0) continue;
    oPetsPlaying[static_cast<std::size_t>(k)] = true;
    // A missing place or slot picture is skipped; the place stays taken.
    try {
      FindImage(SlotNames::PetPlaying(k)).sprite = FindImage(SlotNames::Pets(j)).sprite;
    } catch (const MissingObjectError&) {
    }
  }
}

}  // namespace hatchery
