/*
 * Chooses what the login scene shows and fills the game state before play starts. The stored name
 * and login flag pick the group; without a name, built-in starting values are set first and the
 * downloaded default records replace them later. The record flows end in setPlayerData, which
 * copies records into the state only once the flags say that answers have arrived. On Play it also
 * schedules the change to the game scene. A request without an answer leaves a notice holding one
 * action to repeat.
 */
#include "online/sLoginPanel.h"

#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/PrivacyPages.h"
#include "online/WholeRecord.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Device.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"
#include "platform/web/Session.h"

namespace hatchery {

HATCHERY_RESET_STATICS(sLoginPanel);

namespace {

void SetShown(GameObject* object, const char* name, bool shown) {
  RequireField(object, name).SetActive(shown);
}

}  // namespace

void sLoginPanel::ResetStatics() {
  isLogin = "false";
  CreatAccountButtBool = false;
  NextIDnumber = 0;
}

void sLoginPanel::Start() { ShowLoginGroups(); }

// PlayAsGuest and ForgetGuest call this again after changing the stored settings, so groups left
// visible by an earlier call are switched off here too.
void sLoginPanel::ShowLoginGroups() {
  if (SceneManager::ActiveSceneName() != "LoginScene") return;
  VarCntrl::PlayerName = PlayerPrefs::GetString("PlayerName");
  Log::Info(Device::ApplicationVersion());
  isLogin = PlayerPrefs::GetString("isLogin");
  const std::string& name = VarCntrl::PlayerName;
  if (!name.empty()) {
    if (isLogin == "true") {
      SetShown(CreatAccountButton, "CreatAccountButton", false);
      // A guest who has just registered had it hidden in this scene.
      SetShown(LogOutButton, "LogOutButton", true);
    } else {
      SetShown(LogOutButton, "LogOutButton", false);
      if (CreatAccountButtBool) SetShown(CreatAccountButton, "CreatAccountButton", true);
      GetGuestData();
      Log::Info("islogin2: " + isLogin);
    }
    SetShown(PlayGroup, "PlayGroup", true);
    // With any other stored text, such as an empty one, both play buttons keep their present
    // state.
    if (isLogin == "true" || isLogin == "false") {
      SetShown(UserPlayButton, "UserPlayButton", isLogin == "true");
      SetShown(GuestPlayButton, "GuestPlayButton", isLogin == "false");
    }
    SetShown(RegisterGroup, "RegisterGroup", false);
    SetShown(LoginGroup, "LoginGroup", false);
    RequireField(TextPlayerName, "TextPlayerName").text = name;
    return;
  }
  // A set flag without a name means a registered player who has to log in again; otherwise
  // registration is offered.
  if (isLogin == "true") {
    SetShown(LoginGroup, "LoginGroup", true);
    SetShown(RegisterGroup, "RegisterGroup", false);
  } else {
    SetShown(PrivacyPolicyAndTermsOfUseGroup, "PrivacyPolicyAndTermsOfUseGroup", true);
    SetShown(RegisterGroup, "RegisterGroup", true);
    SetShown(LoginGroup, "LoginGroup", false);
  }
  SetShown(PlayGroup, "PlayGroup", false);
  GetDefaultPlayerData();
}

void sLoginPanel::GetDefaultPlayerData() {
  if (!VarCntrl::PlayerName.empty()) return;
  VarCntrl::PlayerName.clear();
  // These values stand until DefaultRecords has both records, and remain if either cannot be read.
  VarCntrl::Coins = 10000;
  VarCntrl::EXP = 0;
  VarCntrl::NextLvLExp = 5000;
  VarCntrl::Gems = 0;
  VarCntrl::LvL = 1;
  VarCntrl::Scratches = 0;
  VarCntrl::Scratches0to16 = 0;
  VarCntrl::Info_TotalTimePlayed = 0;
  VarCntrl::PlayerOldNames.clear();
  StartCoroutine(DefaultRecords());
}

Routine sLoginPanel::DefaultRecords() {
  // The session the program opens at its start is on its way: the reads wait for it (a while at most)
  // rather than being refused first.
  for (int frame = 0; frame < kSessionWaitFrames && Session::Instance()->HeaderValue().empty(); ++frame)
    co_await NextFrame();
  // Both reads are requested before the first wait, so the second request does not depend on the
  // first answer.
  Pending<RestAnswer> eggs = CloudCalls::Read(std::string(CloudPaths::kDefaultEggsData));
  Pending<RestAnswer> defaults = CloudCalls::Read(std::string(CloudPaths::kDefaultPlayerData));
  co_await eggs;
  co_await defaults;
  std::optional<EggsPanelData> eggRecord = ReadWholeRecord<EggsPanelData>(eggs.result().body);
  std::optional<PlayerData> playerRecord = ReadWholeRecord<PlayerData>(defaults.result().body);
  // A guest or an account made while the answers were on their way keeps its state.
  if (!eggRecord || !playerRecord || !VarCntrl::PlayerName.empty()) co_return;
  EggsData = std::move(*eggRecord);
  player = std::move(*playerRecord);
  // Set only after both records are in place, because setPlayerData takes the flags as proof of
  // real answers.
  hasEggs_ = hasPlayer_ = true;
  setPlayerData("Def");
}

// "Login" needs just the player record; every other word needs the eggs too. With the player
// record alone, "Login" copies it, while "Play" returns without scheduling the scene. "Def" and
// "Guest" copy and do nothing more.
void sLoginPanel::setPlayerData(const std::string& what) {
  if (!hasPlayer_ || (what != "Login" && !hasEggs_)) return;
  player.CopyIntoState();
  Log::Info("Gems: " + NumberText::General(VarCntrl::Gems));
  if (hasEggs_) EggsData.CopyIntoState();
  if (what == "Play") Invoke("GotoGameScene", 0.2f, [this] { GotoGameScene(); });
}

void sLoginPanel::CallersetPlayerData() { setPlayerData("Play"); }

void sLoginPanel::GotoGameScene() {
  OnApplicationPause(true);
  SceneManager::LoadScene("GameScene");
}

void sLoginPanel::OnApplicationPause(bool paused) {
  ads::MediationNetwork::Instance().OnApplicationPause(paused);
}

void sLoginPanel::setActiveLoginButt() {
  SetShown(LoginButt, "LoginButt", true);
  SetShown(LoadingPanel, "LoadingPanel", false);
}

void sLoginPanel::callersetActiveGuestPlayButton() {
  Invoke("setActiveGuestPlayButton", 3.0f, [this] { setActiveGuestPlayButton(); });
}

void sLoginPanel::setActiveGuestPlayButton() { SetShown(GuestPlayButton, "GuestPlayButton", true); }
void sLoginPanel::setActiveUserPlayButton() { SetShown(UserPlayButton, "UserPlayButton", true); }

void sLoginPanel::OpenURL(const std::string& key) { PrivacyPages::Open(key); }
void sLoginPanel::OpenLINK(const std::string& url) { Device::OpenURL(url); }

void sLoginPanel::ShowNotice(const char* text, std::function<void()> retry) {
  SetShown(LoadingPanel, "LoadingPanel", false);
  RequireField(TxConnection, "TxConnection").text = text;
  // There is a single slot: a newer notice replaces the action of an older one.
  retry_ = std::move(retry);
  SetShown(ConnectionPanel, "ConnectionPanel", true);
}

void sLoginPanel::RetryConnection() {
  SetShown(ConnectionPanel, "ConnectionPanel", false);
  // Taken out of the member before it runs, since the action may fail at once and call ShowNotice,
  // which stores a new one.
  std::function<void()> retry = std::move(retry_);
  // A moved-from function has no guaranteed content, so it is emptied explicitly; a second press
  // then does nothing. Clearing after the call would lose an action stored by it.
  retry_ = nullptr;
  if (retry) retry();
}

}  // namespace hatchery
