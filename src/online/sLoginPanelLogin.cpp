// Login and the game entry.
#include "online/AccountPassword.h"
#include "online/AccountSession.h"
#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/WholeRecord.h"
#include "online/sLoginPanel.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/engine/Time.h"
#include "platform/security/PasswordHash.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/text/LowerCase.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace hatchery {

void sLoginPanel::Login() {
  InputField& name = RequireField(InputLogUsername, "InputLogUsername");
  InputField& password = RequireField(InputLogPassword, "InputLogPassword");
  Text& nameMessage = RequireField(msgLogUsername, "msgLogUsername");
  Text& passwordMessage = RequireField(msgLogPassword, "msgLogPassword");
  if (name.text.empty()) nameMessage.text = "Please Enter Username";
  if (password.text.empty()) passwordMessage.text = "Please Enter Password";
  if (name.text.empty() || password.text.empty() || nameMessage.text == kIncorrectUsername ||
      passwordMessage.text == kIncorrectPassword)
    return;
  RequireField(LoginButt, "LoginButt").SetActive(false);
  RequireField(LoadingPanel, "LoadingPanel").SetActive(true);
  GetPlayerDataToLogin("Login");
  Log::Info("gg1");
}

void sLoginPanel::GetPlayerDataToLogin(const std::string& what) {
  RequireField(LoadingPanel, "LoadingPanel").SetActive(true);
  if (what == "Login") {
    StartCoroutine(SignedInLogin(RequireField(InputLogUsername, "InputLogUsername").text,
                                 RequireField(InputLogPassword, "InputLogPassword").text));
    return;
  }
  if (what != "Play" || entering_) return;
  CreatAccountButtBool = true;
  RequireField(UserPlayButton, "UserPlayButton").SetActive(false);
  RequireField(GuestPlayButton, "GuestPlayButton").SetActive(false);
  Log::Info("PlayerName:" + VarCntrl::PlayerName);
  StartCoroutine(Entry());
}

// The services check the password first; the records are then read under the account's session,
// so its stored hash is served for the check below (to anyone else it reads as empty).
Routine sLoginPanel::SignedInLogin(std::string name, std::string password) {
  Pending<SignInResult> signedIn = AccountSession::SignIn(name, password);
  const SignInResult result = co_await signedIn;
  if (result == SignInResult::Failed) {
    PasswordHash::Wipe(password);
    RequireField(LoginButt, "LoginButt").SetActive(true);
    ShowNotice(kCannotLoad, [this] { Login(); });
    co_return;
  }
  std::optional<Pending<RestAnswer>> eggs;
  if (result == SignInResult::SignedIn) eggs.emplace(CloudCalls::Read(CloudPaths::Eggs(name)));
  Pending<RestAnswer> records = CloudCalls::Read(CloudPaths::Player(name));
  const RestAnswer& answer = co_await records;
  std::optional<PlayerData> playerRecord = ReadRecord<PlayerData>(answer.body);
  std::optional<EggsPanelData> eggRecord;
  if (eggs && eggs->done()) eggRecord = ReadWholeRecord<EggsPanelData>(eggs->result().body);
  // The check against the record's hash runs on the worker thread, so the frames go on meanwhile;
  // the login button stays hidden until it is answered.
  bool passwordMatches = false;
  if (playerRecord) {
    Pending<bool> checked = AccountPassword::MatchesInBackground(playerRecord->AplayerPassword, password);
    passwordMatches = co_await checked;
  }
  PasswordHash::Wipe(password);
  hasPlayer_ = playerRecord.has_value();
  hasEggs_ = eggRecord.has_value();
  if (playerRecord) player = std::move(*playerRecord);
  if (eggRecord) EggsData = std::move(*eggRecord);
  const bool accepted = CallerDownloadingAllData(passwordMatches);
  // A session the game did not accept (a record without this account's hash) does not stay open.
  if (result == SignInResult::SignedIn && !accepted) Session::Instance()->SignOut();
}

bool sLoginPanel::CallerDownloadingAllData(bool passwordMatches) {
  Invoke("CheckLoginInfo", 1.5f, [this] { CheckLoginInfo(); });
  if (!hasPlayer_) return false;
  const std::string& typed = RequireField(InputLogUsername, "InputLogUsername").text;
  if (LowerCase(player.AplayerName) == LowerCase(typed) && passwordMatches) {
    DownloadingAllData();
    Log::Info("WTFFFF");
    return true;
  }
  if (!passwordMatches) {
    RequireField(msgLogPassword, "msgLogPassword").text = kIncorrectPassword;
    RequireField(LoginButt, "LoginButt").SetActive(true);
    Log::Info("gg6");
    RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  }
  return false;
}

void sLoginPanel::CheckLoginInfo() {
  if (!RequireField(LoginGroup, "LoginGroup").activeInHierarchy()) return;
  if (!RequireField(msgLogPassword, "msgLogPassword").text.empty()) return;
  RequireField(msgLogUsername, "msgLogUsername").text = kIncorrectUsername;
  RequireField(LoginButt, "LoginButt").SetActive(true);
  RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
}

void sLoginPanel::DownloadingAllData() {
  setPlayerData("Login");
  RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  RequireField(GuestPlayButton, "GuestPlayButton").SetActive(false);
  RequireField(UserPlayButton, "UserPlayButton").SetActive(true);
  isLogin = "true";
  RequireField(PlayGroup, "PlayGroup").SetActive(true);
  Log::Info("name1:" + VarCntrl::PlayerName);
  PlayerPrefs::SetString("PlayerName", VarCntrl::PlayerName);
  Log::Info("name2:" + VarCntrl::PlayerName);
  PlayerPrefs::SetString("isLogin", "true");
  ShowLoginGroups();
  RequireField(LoginGroup, "LoginGroup").SetActive(false);
}

// Both records, each whole, or the download is made again; the game never starts on a state
// that only part of an account reached.
Routine sLoginPanel::Entry() {
  entering_ = true;
  const std::string name = VarCntrl::PlayerName;
  const bool guest = isLogin != "true";
  for (int attempt = 0; attempt <= kEntryRepeats; ++attempt) {
    if (attempt > 0) co_await Seconds(kEntryRepeatDelay);
    Pending<SignInResult> resumed = AccountSession::Resume(name, guest);
    const SignInResult signedIn = co_await resumed;
    if (signedIn == SignInResult::Refused) {
      entering_ = false;
      if (guest) {
        ForgetGuest();
      } else {
        AskToLogInAgain(name);
      }
      co_return;
    }
    if (signedIn != SignInResult::SignedIn) continue;
    Pending<RestAnswer> records = CloudCalls::Read(CloudPaths::Player(name));
    Pending<RestAnswer> eggs = CloudCalls::Read(CloudPaths::Eggs(name));
    co_await records;
    const float playerArrived = Time::time();
    co_await eggs;
    std::optional<PlayerData> playerRecord = ReadWholeRecord<PlayerData>(records.result().body);
    std::optional<EggsPanelData> eggRecord = ReadWholeRecord<EggsPanelData>(eggs.result().body);
    if (!playerRecord || !eggRecord) continue;
    player = std::move(*playerRecord);
    EggsData = std::move(*eggRecord);
    hasPlayer_ = hasEggs_ = true;
    const float wait = playerArrived + 0.25f - Time::time();
    if (wait > 0) {
      Invoke("CallersetPlayerData", wait, [this] { CallersetPlayerData(); });
    } else {
      CallersetPlayerData();
    }
    co_return;
  }
  entering_ = false;
  // The Play button waits under the notice, which retries or closes.
  if (guest) {
    setActiveGuestPlayButton();
  } else {
    setActiveUserPlayButton();
  }
  ShowNotice(kCannotLoad, [this] { GetPlayerDataToLogin("Play"); });
}

void sLoginPanel::AskToLogInAgain(const std::string& name) {
  RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  RequireField(PlayGroup, "PlayGroup").SetActive(false);
  RequireField(LoginGroup, "LoginGroup").SetActive(true);
  RequireField(InputLogUsername, "InputLogUsername").SetText(name);
  setActiveLoginButt();
}

void sLoginPanel::logout() {
  PlayerPrefs::SetString("PlayerName", "");
  VarCntrl::PlayerName.clear();
  AccountSession::SignOutAfterSaves();
  GetDefaultPlayerData();
}

}  // namespace hatchery
