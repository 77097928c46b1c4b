/*
 * Holds the operations on the process-wide player state, whose fields are statics that other
 * components read and write directly. PetsTaken and NextCard map an egg number to its separately
 * named array, setAddCoins derives the coin rate from the pet slots, and ResetStatics returns the
 * fields to their starting values.
 */
#include "core/VarCntrl.h"

#include "pets/Pets.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/PlayerPrefs.h"

namespace hatchery {

HATCHERY_RESET_STATICS(VarCntrl);

// The pointer table is built once and the result is a reference, so writing through it changes the
// named field itself. An egg outside 0 to 9 makes at() throw; a negative one becomes a huge index
// first.
std::array<int, 6>& VarCntrl::PetsTaken(int egg) {
  static std::array<std::array<int, 6>*, 10> all{&PetsTaken0, &PetsTaken1, &PetsTaken2, &PetsTaken3,
                                                 &PetsTaken4, &PetsTaken5, &PetsTaken6, &PetsTaken7,
                                                 &PetsTaken8, &PetsTaken9};
  return *all.at(static_cast<std::size_t>(egg));
}

std::array<int, 3>& VarCntrl::NextCard(int egg) {
  static std::array<std::array<int, 3>*, 10> all{&NextCard0, &NextCard1, &NextCard2, &NextCard3, &NextCard4,
                                                 &NextCard5, &NextCard6, &NextCard7, &NextCard8, &NextCard9};
  return *all.at(static_cast<std::size_t>(egg));
}

// Recomputed from zero rather than adjusted, so repeated calls do not drift. Slot order matters
// because single-precision sums depend on it. The flags are indexed by the size of CoinsAdd and
// must be at least as many.
void VarCntrl::setAddCoins() {
  AddsCoins = 0;
  for (std::size_t i = 0; i < Pets::CoinsAdd.size(); ++i)
    if (Pets::oEqupied[i]) AddsCoins += Pets::CoinsAdd[i];
}

void VarCntrl::Start() {
  PlayerPrefs::SetString("PlayerName", PlayerName);
  // The lambda captures nothing, as setAddCoins is static and needs no component.
  Invoke("setAddCoins", 1.0f, [] { setAddCoins(); });
}

// Repeats the initial values from the header. A new field needs its value in both places, or it
// keeps the previous player's value after a reset.
void VarCntrl::ResetStatics() {
  PlayerID.clear();
  PlayerName.clear();
  PlayerOldNames.clear();
  PlayerPassword.clear();
  PlayerEmail.clear();
  PlayerEmailSite.clear();
  PlayerEmailDomain.clear();
  PlayerRole = "Player";
  AccountTaken.clear();
  Coins = 10000;
  OfflineCoins = 0;
  LvL = 1;
  NextLvLprice = 6000000;
  EXP = 0;
  NextLvLExp = 5000;
  Gems = 0;
  Trophys = 0;
  AddsCoins = 0;
  Rebirths = 1;
  Scratches = Scratches0to16 = GemsRewardScratch = 0;
  Available3EggsOpenBoost = 5;
  AvailableFastOpenBoost = 10;
  AvailableAutoOpenBoost = 15;
  AvailableLegendaryCard = {};
  AvailableMythicCard = {};
  AvailableVIPCard = {};
  // Filled explicitly, because an empty initialiser would set the flags to false.
  ScratchHiders.fill(true);
  RewardsNames.fill("Unknow");
  RewardsQuantity = {};
  AvaliableReward = true;
  EGGsSlider = {};
  for (int egg = 0; egg < 10; ++egg) {
    PetsTaken(egg) = {};
    NextCard(egg) = {0, 1, 2};
  }
  AnimalEggMaxOpen10 = 300;
  AnimalEggTiredTime10 = 0;
  AnimalEggIsTired10 = false;
  Gems10_Purchased = Gems50_Purchased = Gems100_Purchased = Gems250_Purchased = Gems500_Purchased =
      Gems1000_Purchased = 0;
  RateUs = true;
  YoutubeSub = discordJoin = false;
  tutorial = true;
  Info_TotalTimePlayed = 0;
  Info_PlayerCountry.clear();
  MaxIronsourceRewardedVideo = MaxUnityRewardedVideo = 0;
  RefreshTime = 120;
  RebirthsPrice = 100;
  bLoad = 1;
  Spins = 0;
}

}  // namespace hatchery
