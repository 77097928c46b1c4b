/*
 * Ties each stored key of the player record to a member and to the static state variable behind
 * it, in one list. The constructor runs that list to fill the members from the state, the record
 * layer runs it for the key names, and CopyIntoState runs it the other way after a download. A new
 * value therefore needs both a member and a bind line: a member without one compiles but is not
 * filled, stored or restored. A record is only as current as the moment it was built.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "online/StateRecord.h"
#include "pets/Pets.h"

namespace hatchery {

// The scratch period's reset flag, which the player record saves and restores.
bool& ScratchToResetState();

// The player record, as stored at Players/<name key>.json: the player state, the pet inventory, the
// last-save clock and the scratch period, 78 keys in their stored order. Built as a snapshot of the
// state; a record read from the database starts from the state too, so a key the text lacks leaves
// its field as it is when copied back.
class PlayerData : public StateRecord<PlayerData> {
 public:
  std::string AplayerID;
  std::string AplayerName;
  std::string AplayerOldNames;
  std::string AplayerPassword;  // the password hash
  std::string AplayerEmail;
  std::string AplayerRole;
  std::string AAccountTaken;
  // The defaults here last only until the constructor body, where TakeState overwrites each bound
  // member; a new record holds the live values, not zeros.
  int Gems10_Purchased = 0;
  int Gems50_Purchased = 0;
  int Gems100_Purchased = 0;
  int Gems250_Purchased = 0;
  int Gems500_Purchased = 0;
  int Gems1000_Purchased = 0;
  bool RateUs = false;
  bool YoutubeSub = false;
  bool discordJoin = false;
  // The DA members repeat values held by the A members above. They go out with the record and are
  // not read back, so editing them in the database does not change the game state.
  std::string DAplayerID;
  std::string DAplayerName;
  std::string DAplayerPassword;
  std::string DAplayerEmail;
  std::string DAplayerRole;
  std::string DAAccountTaken;
  bool TTutorial = false;
  float coins = 0;
  float Dcoins = 0;
  int lvl = 0;
  int DDlvl = 0;
  float nexlvlprice = 0;
  float nexlvlEXP = 0;
  float AEXP = 0;
  float DAEXP = 0;
  float offlinecoins = 0;
  float gems = 0;
  float Dgems = 0;
  float trophys = 0;
  int rebirths = 0;
  int scratches = 0;
  int Dscratches = 0;
  int scratches0to16 = 0;
  int Dscratches0to16 = 0;
  int available3EggsOpenBoost = 0;
  int availableFastOpenBoost = 0;
  int availableAutoOpenBoost = 0;
  // The snapshot and the copy back assign whole arrays, so length and element type must agree with
  // the state's array; change both sides together.
  std::array<int, 10> availableLegendaryCard{};
  std::array<int, 10> availableMythicCard{};
  std::array<int, 10> availableVIPCard{};
  // The seven pet arrays share one length, 101, so the valid indexes are 0 to 100 in each.
  std::array<std::string, 101> dPetName;
  std::array<std::string, 101> dpetRarity;
  std::array<int, 101> dLvl{};
  std::array<float, 101> dupgradelvlprice{};
  std::array<float, 101> dcoinsAdd{};
  int dpetsNumber = 0;
  int dmaxoEqupied = 0;
  std::array<bool, 101> dOEqupied{};
  std::array<bool, 101> dOPetsPlaying{};
  int dalloEqupied = 0;
  std::array<int, 10> dEGGsSlider{};
  float AnimalEggMaxOpen10 = 0;
  float AnimalEggTiredTime10 = 0;
  bool AnimalEggIsTired10 = false;
  std::array<std::string, 16> rewardsNames;
  // One byte each, so a quantity runs from 0 to 255.
  std::array<std::uint8_t, 16> rewardsQuantity{};
  std::array<bool, 16> scratchHiders{};
  int lastCurrentTimeToData = 0;
  int scrachEndTimeToData = 0;
  int yToData = 0;
  int mToData = 0;
  int dToData = 0;
  int hToData = 0;
  // Taken from Clock::mToData, while mToData above comes from Clock::MToData. The two state names
  // differ only in case, so do not count on the compiler to catch a mix-up.
  int mmToData = 0;
  int sToData = 0;
  bool scratchToReset = false;
  bool avaliableReward = false;
  int gemsRewardScratch = 0;
  int Info_TotalTimePlayed = 0;
  std::string Info_PlayerCountry;
  int maxIronSourceRewardedVideo = 0;
  int maxUnityRewardedVideo = 0;

  // A snapshot of the state as it is now.
  PlayerData() { TakeState(); }

  // Self is PlayerData or const PlayerData, so one list serves both filling the members and the
  // read-only walk of the copy back.
  template <class Self, class Bind>
  static void Bindings(Self& self, Bind&& bind);
};

// Each line gives the key, the member, the state variable and whether the value returns to the
// state; the callback decides the direction. With V::Coins at 250, TakeState sets coins to 250;
// after a download holding 900, CopyIntoState sets V::Coins to 900. The order of the lines is the
// order in which keys are stored. Respelling a key leaves values stored under the old spelling
// unread.
template <class Self, class Bind>
void PlayerData::Bindings(Self& self, Bind&& bind) {
  using V = VarCntrl;
  using Clock = GetCurrentTime;
  constexpr ReadBack yes = ReadBack::Yes;
  constexpr ReadBack no = ReadBack::No;
  // Written only: a downloaded record does not replace the ID in the state.
  bind("AplayerID", self.AplayerID, V::PlayerID, no);
  bind("AplayerName", self.AplayerName, V::PlayerName, yes);
  bind("AplayerOldNames", self.AplayerOldNames, V::PlayerOldNames, yes);
  bind("AplayerPassword", self.AplayerPassword, V::PlayerPassword, yes);
  bind("AplayerEmail", self.AplayerEmail, V::PlayerEmail, yes);
  bind("AplayerRole", self.AplayerRole, V::PlayerRole, yes);
  bind("AAccountTaken", self.AAccountTaken, V::AccountTaken, yes);
  bind("Gems10_Purchased", self.Gems10_Purchased, V::Gems10_Purchased, yes);
  bind("Gems50_Purchased", self.Gems50_Purchased, V::Gems50_Purchased, yes);
  bind("Gems100_Purchased", self.Gems100_Purchased, V::Gems100_Purchased, yes);
  bind("Gems250_Purchased", self.Gems250_Purchased, V::Gems250_Purchased, yes);
  bind("Gems500_Purchased", self.Gems500_Purchased, V::Gems500_Purchased, yes);
  bind("Gems1000_Purchased", self.Gems1000_Purchased, V::Gems1000_Purchased, yes);
  bind("RateUs", self.RateUs, V::RateUs, yes);
  bind("YoutubeSub", self.YoutubeSub, V::YoutubeSub, yes);
  bind("discordJoin", self.discordJoin, V::discordJoin, yes);
  // These six share their state variables with the A keys above. Marked yes, they would be copied
  // later and win: AplayerName "a" and DAplayerName "b" would leave "b" in the state.
  bind("DAplayerID", self.DAplayerID, V::PlayerID, no);
  bind("DAplayerName", self.DAplayerName, V::PlayerName, no);
  bind("DAplayerPassword", self.DAplayerPassword, V::PlayerPassword, no);
  bind("DAplayerEmail", self.DAplayerEmail, V::PlayerEmail, no);
  bind("DAplayerRole", self.DAplayerRole, V::PlayerRole, no);
  bind("DAAccountTaken", self.DAAccountTaken, V::AccountTaken, no);
  bind("TTutorial", self.TTutorial, V::tutorial, yes);
  bind("coins", self.coins, V::Coins, yes);
  // Same rule as the DA keys: a text with coins 500 and Dcoins 40 leaves V::Coins at 500.
  bind("Dcoins", self.Dcoins, V::Coins, no);
  bind("lvl", self.lvl, V::LvL, yes);
  bind("DDlvl", self.DDlvl, V::LvL, no);
  bind("nexlvlprice", self.nexlvlprice, V::NextLvLprice, yes);
  bind("nexlvlEXP", self.nexlvlEXP, V::NextLvLExp, yes);
  bind("AEXP", self.AEXP, V::EXP, yes);
  bind("DAEXP", self.DAEXP, V::EXP, no);
  bind("offlinecoins", self.offlinecoins, V::OfflineCoins, yes);
  bind("gems", self.gems, V::Gems, yes);
  bind("Dgems", self.Dgems, V::Gems, no);
  // The only key for V::Trophys, and not read back, so a download leaves the state's value as it
  // is.
  bind("trophys", self.trophys, V::Trophys, no);
  bind("rebirths", self.rebirths, V::Rebirths, yes);
  bind("scratches", self.scratches, V::Scratches, yes);
  bind("Dscratches", self.Dscratches, V::Scratches, no);
  bind("scratches0to16", self.scratches0to16, V::Scratches0to16, yes);
  bind("Dscratches0to16", self.Dscratches0to16, V::Scratches0to16, no);
  bind("available3EggsOpenBoost", self.available3EggsOpenBoost, V::Available3EggsOpenBoost, yes);
  bind("availableFastOpenBoost", self.availableFastOpenBoost, V::AvailableFastOpenBoost, yes);
  bind("availableAutoOpenBoost", self.availableAutoOpenBoost, V::AvailableAutoOpenBoost, yes);
  bind("availableLegendaryCard", self.availableLegendaryCard, V::AvailableLegendaryCard, yes);
  bind("availableMythicCard", self.availableMythicCard, V::AvailableMythicCard, yes);
  bind("availableVIPCard", self.availableVIPCard, V::AvailableVIPCard, yes);
  // Arrays return whole: all 101 slots of the state are replaced, including a slot changed since
  // the record was built.
  bind("dPetName", self.dPetName, Pets::petName, yes);
  bind("dpetRarity", self.dpetRarity, Pets::petRarity, yes);
  bind("dLvl", self.dLvl, Pets::lvl, yes);
  bind("dupgradelvlprice", self.dupgradelvlprice, Pets::Upgradelvlprice, yes);
  bind("dcoinsAdd", self.dcoinsAdd, Pets::CoinsAdd, yes);
  bind("dpetsNumber", self.dpetsNumber, Pets::PetsNumber, yes);
  bind("dmaxoEqupied", self.dmaxoEqupied, Pets::MaxoEqupied, yes);
  bind("dOEqupied", self.dOEqupied, Pets::oEqupied, yes);
  bind("dOPetsPlaying", self.dOPetsPlaying, Pets::oPetsPlaying, yes);
  bind("dalloEqupied", self.dalloEqupied, Pets::AlloEqupied, yes);
  bind("dEGGsSlider", self.dEGGsSlider, V::EGGsSlider, yes);
  bind("AnimalEggMaxOpen10", self.AnimalEggMaxOpen10, V::AnimalEggMaxOpen10, yes);
  bind("AnimalEggTiredTime10", self.AnimalEggTiredTime10, V::AnimalEggTiredTime10, yes);
  bind("AnimalEggIsTired10", self.AnimalEggIsTired10, V::AnimalEggIsTired10, yes);
  bind("rewardsNames", self.rewardsNames, V::RewardsNames, yes);
  bind("rewardsQuantity", self.rewardsQuantity, V::RewardsQuantity, yes);
  bind("scratchHiders", self.scratchHiders, V::ScratchHiders, yes);
  bind("lastCurrentTimeToData", self.lastCurrentTimeToData, Clock::LastCurrentTimeToData, yes);
  bind("scrachEndTimeToData", self.scrachEndTimeToData, Clock::ScrachEndTimeToData, yes);
  bind("yToData", self.yToData, Clock::YToData, yes);
  bind("mToData", self.mToData, Clock::MToData, yes);
  bind("dToData", self.dToData, Clock::DToData, yes);
  bind("hToData", self.hToData, Clock::hToData, yes);
  bind("mmToData", self.mmToData, Clock::mToData, yes);  // minutes
  bind("sToData", self.sToData, Clock::sToData, yes);
  // The callbacks take the state as auto&, so this call must return a reference; a bool returned
  // by value would not bind.
  bind("scratchToReset", self.scratchToReset, ScratchToResetState(), yes);
  bind("avaliableReward", self.avaliableReward, V::AvaliableReward, yes);
  bind("gemsRewardScratch", self.gemsRewardScratch, V::GemsRewardScratch, yes);
  bind("Info_TotalTimePlayed", self.Info_TotalTimePlayed, V::Info_TotalTimePlayed, yes);
  bind("Info_PlayerCountry", self.Info_PlayerCountry, V::Info_PlayerCountry, yes);
  bind("maxIronSourceRewardedVideo", self.maxIronSourceRewardedVideo, V::MaxIronsourceRewardedVideo, yes);
  bind("maxUnityRewardedVideo", self.maxUnityRewardedVideo, V::MaxUnityRewardedVideo, yes);
}

}  // namespace hatchery
