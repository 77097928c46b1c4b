#pragma once
#include <array>
#include <string>

#include "data/FilledArray.h"
#include "platform/engine/Component.h"

namespace hatchery {

// The signed-in player's state, process-wide; survives scene changes. The component itself only runs
// the game-scene start-up step.
class VarCntrl : public Component {
 public:
  // Identity and account. Empty text stands for "none".
  static inline std::string PlayerID;
  static inline std::string PlayerName;
  static inline std::string PlayerOldNames;
  static inline std::string PlayerPassword;  // a password hash, never the clear password
  static inline std::string PlayerEmail;
  static inline std::string PlayerEmailSite;
  static inline std::string PlayerEmailDomain;
  static inline std::string PlayerRole = "Player";
  static inline std::string AccountTaken;

  // Currencies, level and income.
  static inline float Coins = 10000;
  static inline float OfflineCoins = 0;
  static inline int LvL = 1;
  static inline float NextLvLprice = 6000000;
  static inline float EXP = 0;
  static inline float NextLvLExp = 5000;
  static inline float Gems = 0;
  static inline float Trophys = 0;
  static inline float AddsCoins = 0;
  static inline int Rebirths = 1;

  // Boosts, cards and scratch card.
  static inline int Scratches = 0;
  static inline int Scratches0to16 = 0;
  static inline int GemsRewardScratch = 0;
  static inline int Available3EggsOpenBoost = 5;
  static inline int AvailableFastOpenBoost = 10;
  static inline int AvailableAutoOpenBoost = 15;
  static inline std::array<int, 10> AvailableLegendaryCard{};
  static inline std::array<int, 10> AvailableMythicCard{};
  static inline std::array<int, 10> AvailableVIPCard{};
  static inline std::array<bool, 16> ScratchHiders = FilledArray<bool, 16>(true);
  static inline std::array<std::string, 16> RewardsNames = FilledArray<std::string, 16>("Unknow");
  static inline std::array<unsigned char, 16> RewardsQuantity{};
  static inline bool AvaliableReward = true;

  // Eggs: per egg 0..9; PetsTakenK by rarity 0..5; NextCardK the queue of the next three rewards.
  static inline std::array<int, 10> EGGsSlider{};
  static inline std::array<int, 6> PetsTaken0{}, PetsTaken1{}, PetsTaken2{}, PetsTaken3{}, PetsTaken4{},
      PetsTaken5{}, PetsTaken6{}, PetsTaken7{}, PetsTaken8{}, PetsTaken9{};
  static inline std::array<int, 3> NextCard0{0, 1, 2}, NextCard1{0, 1, 2}, NextCard2{0, 1, 2},
      NextCard3{0, 1, 2}, NextCard4{0, 1, 2}, NextCard5{0, 1, 2}, NextCard6{0, 1, 2}, NextCard7{0, 1, 2},
      NextCard8{0, 1, 2}, NextCard9{0, 1, 2};
  static inline float AnimalEggMaxOpen10 = 300;
  static inline float AnimalEggTiredTime10 = 0;
  static inline bool AnimalEggIsTired10 = false;

  // Engagement, counters and settings.
  static inline int Gems10_Purchased = 0, Gems50_Purchased = 0, Gems100_Purchased = 0, Gems250_Purchased = 0,
                    Gems500_Purchased = 0, Gems1000_Purchased = 0;
  static inline bool RateUs = true;
  static inline bool YoutubeSub = false;
  static inline bool discordJoin = false;
  static inline bool tutorial = true;
  static inline int Info_TotalTimePlayed = 0;
  static inline std::string Info_PlayerCountry;
  static inline int MaxIronsourceRewardedVideo = 0;
  static inline int MaxUnityRewardedVideo = 0;
  static inline int RefreshTime = 120;

  // Kept for the records; read by no operation.
  static inline float RebirthsPrice = 100;
  static inline int bLoad = 1;
  static inline int Spins = 0;

  // The numbered families as arrays, for code that walks every egg.
  static std::array<int, 6>& PetsTaken(int egg);
  static std::array<int, 3>& NextCard(int egg);

  // The coin rate: the sum of the equipped pets' rates, in slot order, single precision.
  static void setAddCoins();

  // Game-scene start-up: stores "PlayerName", computes the coin rate 1 s later.
  void Start() override;

  static void ResetStatics();
};

}  // namespace hatchery
