// Guest play: a new guest from the guest button, and a stored guest's records.
#include "online/AccountSession.h"
#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/GuestNumbers.h"
#include "online/WholeRecord.h"
#include "online/sLoginPanel.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {

// The loading panel stays up until NewGuest ends in PlayAsGuest or ShowNotice, which both hide it.
void sLoginPanel::GetGuestID() {
  RequireField(LoadingPanel, "LoadingPanel").SetActive(true);
  StartCoroutine(NewGuest());
}

Routine sLoginPanel::NewGuest() {
  // A guest back from the registration form plays on under its own name.
  if (!VarCntrl::PlayerName.empty()) {
    PlayAsGuest();
    co_return;
  }
  Pending<GuestNumbers::NewGuest> made = GuestNumbers::Create(*this, *Session::Instance());
  const GuestNumbers::NewGuest& guest = co_await made;
  Game = GameData(guest.counter);
  if (guest.outcome != GuestNumbers::NewGuest::Outcome::Created) {
    // The retry starts from GetGuestID, so the loading panel comes back with it.
    ShowNotice(kCannotStartGuest, [this] { GetGuestID(); });
    co_return;
  }
  Log::Info("Game.NextID: " + std::to_string(Game.NextID));
  NextIDnumber = guest.number;
  // Must be set before PlayAsGuest, which stores this name and saves the records under it.
  VarCntrl::PlayerName = guest.name;
  PlayAsGuest();
}

void sLoginPanel::PlayAsGuest() {
  RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  VarCntrl::AccountTaken = "Taken";
  Log::Info("Name: " + VarCntrl::PlayerName);
  isLogin = "false";
  // Both settings are written before ShowLoginGroups below, which reads them back and would
  // otherwise act on the old ones.
  PlayerPrefs::SetString("PlayerName", VarCntrl::PlayerName);
  PlayerPrefs::SetString("isLogin", "false");
  PutGuestData();
  RequireField(RegisterGroup, "RegisterGroup").SetActive(false);
  RequireField(LoginGroup, "LoginGroup").SetActive(false);
  RequireField(PlayGroup, "PlayGroup").SetActive(true);
  RequireField(GuestPlayButton, "GuestPlayButton").SetActive(true);
  RequireField(UserPlayButton, "UserPlayButton").SetActive(false);
  ShowLoginGroups();
}

// The default-made records are snapshots of the current state, so a guest returning from the
// registration form saves its present progress, not starting values.
void sLoginPanel::PutGuestData() {
  const PlayerData playerRecord;
  const EggsPanelData eggRecord;
  const std::string& name = VarCntrl::PlayerName;
  if (name.empty()) return;
  Log::Info("sLogin Guest To Data Base Gems:" + NumberText::General(playerRecord.gems));
  CloudSaves().Put(CloudPaths::Eggs(name), eggRecord);
  CloudSaves().Put(CloudPaths::Player(name), playerRecord);
}

// The name is passed by value because the current player may change while the routine waits.
void sLoginPanel::GetGuestData() { StartCoroutine(ReturningGuest(VarCntrl::PlayerName)); }

Routine sLoginPanel::ReturningGuest(std::string name) {
  Pending<SignInResult> resumed = AccountSession::Resume(name, true);
  const SignInResult signedIn = co_await resumed;
  // Only a refusal forgets the guest; any other failure keeps the stored name for a later try.
  if (signedIn == SignInResult::Refused) {
    ForgetGuest();
    co_return;
  }
  if (signedIn != SignInResult::SignedIn) co_return;  // the game entry tries again
  // Back from the game of this process, the state is newer than the last save: it stays.
  if (CreatAccountButtBool) co_return;
  // Requested only after the sign-in, so that the records are read under this guest's own session.
  Pending<RestAnswer> eggs = CloudCalls::Read(CloudPaths::Eggs(name));
  Pending<RestAnswer> records = CloudCalls::Read(CloudPaths::Player(name));
  co_await eggs;
  co_await records;
  std::optional<EggsPanelData> eggRecord = ReadWholeRecord<EggsPanelData>(eggs.result().body);
  std::optional<PlayerData> playerRecord = ReadWholeRecord<PlayerData>(records.result().body);
  // Both records are used or neither, and only while the same guest is current: answers for a
  // guest who has meanwhile been replaced by another account are dropped.
  if (!eggRecord || !playerRecord || VarCntrl::PlayerName != name) co_return;
  EggsData = std::move(*eggRecord);
  player = std::move(*playerRecord);
  hasEggs_ = hasPlayer_ = true;
  setPlayerData("Guest");
}

void sLoginPanel::ForgetGuest() {
  Log::Warning("the stored guest " + VarCntrl::PlayerName + " cannot be signed in on this device");
  // The stored name has to be emptied before ShowLoginGroups, which would load it again and
  // restart the refused sign-in. With no name and the flag not "true", that call shows
  // registration and sets the default values.
  PlayerPrefs::SetString("PlayerName", "");
  VarCntrl::PlayerName.clear();
  ShowLoginGroups();
}

}  // namespace hatchery
