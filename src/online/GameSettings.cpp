/*
 * Runs the settings panel and the two ways out to the login scene. CreatAccount leaves with the
 * progress untouched, while Logout resets the state, lets the session end once the saves already
 * taken have gone, and changes scene after a short delay. Platform pauses are picked up in Update
 * and handed to the ads, which are also told to pause before either scene change.
 */
#include "online/GameSettings.h"

#include "core/VarCntrl.h"
#include "online/AccountSession.h"
#include "online/PrivacyPages.h"
#include "online/sLoginPanel.h"
#include "pets/Pets.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace hatchery {

void GameSettings::Start() {
  RequireField(TextPlayerName, "TextPlayerName").text = VarCntrl::PlayerName;
  // isLogin is text, not a flag: with a value other than these two, both buttons stay as the scene
  // set them.
  if (sLoginPanel::isLogin == "true" || sLoginPanel::isLogin == "false") {
    const bool registered = sLoginPanel::isLogin == "true";
    RequireField(CreatAccountButton, "CreatAccountButton").SetActive(!registered);
    RequireField(LogoutButton, "LogoutButton").SetActive(registered);
  }
}

void GameSettings::Update() {
  pauses_.Follow([this](bool paused) { OnApplicationPause(paused); });
}

void GameSettings::CreatAccount() {
  OnApplicationPause(true);
  PlayerPrefs::SetString("isLogin", "false");
  SceneManager::LoadScene("LoginScene");
}

void GameSettings::Logout() {
  // The reset comes first because it empties the name, which keeps new saves from being sent while
  // the session is ending.
  ResetToNewPlayer();
  // The saves already taken still leave under this account's session; then it ends.
  AccountSession::SignOutAfterSaves();
  Invoke("LogoutLoadLginScene", 0.25f, [this] { LogoutLoadLginScene(); });
}

void GameSettings::ResetToNewPlayer() {
  // The length of petName bounds the loop, so the other seven lists must be at least as long.
  for (std::size_t i = 0; i < Pets::petName.size(); ++i) {
    Pets::petName[i] = "Unknow";
    Pets::petRarity[i] = "Unknow";
    Pets::lvl[i] = 0;
    Pets::Upgradelvlprice[i] = 0;
    Pets::CoinsAdd[i] = 0;
    Pets::oPetsPlaying[i] = false;
    Pets::oEqupiedINgame[i] = false;
    Pets::oEqupied[i] = false;
  }
  // The name is emptied both in the preferences and in the state, so neither copy still names the
  // old player.
  PlayerPrefs::SetString("PlayerName", "");
  VarCntrl::PlayerName.clear();
  PlayerPrefs::SetString("isLogin", "true");
  using V = VarCntrl;
  V::Coins = 10000;
  V::OfflineCoins = 0;
  V::LvL = 1;
  V::NextLvLprice = 6000000;
  V::EXP = 0;
  V::NextLvLExp = 5000;
  V::Gems = 0;
  V::AddsCoins = 0;
  V::Rebirths = 1;
  V::RebirthsPrice = 100;
  V::bLoad = 1;
  V::Spins = 0;
  V::Scratches = 0;
  V::Scratches0to16 = 0;
  V::GemsRewardScratch = 0;
  V::Available3EggsOpenBoost = 5;
  V::AvailableFastOpenBoost = 10;
  V::AvailableAutoOpenBoost = 15;
  V::ScratchHiders.fill(true);
  V::RewardsNames.fill("Unknow");
  V::RewardsQuantity.fill(0);
  V::AvailableLegendaryCard.fill(0);
  V::AvailableMythicCard.fill(0);
  V::AvailableVIPCard.fill(0);
  V::EGGsSlider.fill(0);
  // Eggs 0 to 9, the same ten that the egg record stores.
  for (int egg = 0; egg < 10; ++egg) V::PetsTaken(egg).fill(0);
  V::AvaliableReward = true;
  Pets::PetsNumber = 0;
  Pets::MaxoEqupied = 2;
  Pets::AlloEqupied = 0;
}

void GameSettings::LogoutLoadLginScene() {
  OnApplicationPause(true);
  SceneManager::LoadScene("LoginScene");
}

void GameSettings::OpenURL(const std::string& key) { PrivacyPages::Open(key); }

void GameSettings::OnApplicationPause(bool paused) {
  ads::MediationNetwork::Instance().OnApplicationPause(paused);
}

}  // namespace hatchery
