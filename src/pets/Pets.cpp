#include "pets/Pets.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ProcessState.h"

namespace hatchery {

HATCHERY_RESET_STATICS(Pets);

void Pets::SwapSlots(std::size_t a, std::size_t b) {
  std::swap(CoinsAdd[a], CoinsAdd[b]);
  std::swap(lvl[a], lvl[b]);
  std::swap(Upgradelvlprice[a], Upgradelvlprice[b]);
  std::swap(oEqupied[a], oEqupied[b]);
  std::swap(oSelected[a], oSelected[b]);
  petName[a].swap(petName[b]);
  petRarity[a].swap(petRarity[b]);
}

// A bubble sort with a fixed number of passes that restarts its scan at 1 after every swap; the delete
// marks stay in their slot positions and the playing places are not touched.
void Pets::setStats() {
  const int storage = std::min(SlotsStorage, kEntries);
  for (int pass = 0; pass < PetsNumber + 2; ++pass) {
    int i = 0;
    while (i + 1 < storage) {
      const auto s = static_cast<std::size_t>(i);
      if (CoinsAdd[s + 1] > CoinsAdd[s]) {
        SwapSlots(s, s + 1);
        setImages = true;
        i = 1;
      } else {
        ++i;
      }
    }
  }
  AlloEqupied = static_cast<int>(std::count(oEqupied.begin(), oEqupied.end(), true));
}

void Pets::ResetStatics() {
  SlotsStorage = 100;
  petName.fill("Unknow");
  petRarity.fill("Unknow");
  lvl = {};
  Upgradelvlprice = {};
  CoinsAdd = {};
  PetsNumber = 0;
  MaxoEqupied = 2;
  AlloEqupied = 0;
  GamePets = 30;
  oSelected = {};
  oSelectedToDeleted = {};
  oEqupied = {};
  oEqupiedINgame = {};
  oPetsPlaying = {};
  PetsPanel = false;
  setImages = false;
  shinyName.clear();
  shinyCount = 0;
}

}  // namespace hatchery
