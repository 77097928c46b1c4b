#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "online/EggsPanelData.h"
#include "online/EmailsData.h"
#include "online/GameData.h"
#include "online/PauseRelay.h"
#include "online/PlayerData.h"
#include "online/sLeaderboardData.h"
#include "platform/engine/Component.h"

namespace hatchery {

class InputField;
class Text;

// The login scene's panel: from the stored settings "PlayerName" and "isLogin" it shows the
// registration, the login or the play group; it starts a guest, logs a registered player in,
// registers new accounts and, on Play, downloads the player's two records into the state and loads
// "GameScene". Every read of an account's records happens under that account's own session.
class sLoginPanel : public Component {
 public:
  // Class-wide, for the life of the process.
  static inline std::string isLogin = "false";      // copy of the stored "isLogin"
  static inline bool CreatAccountButtBool = false;  // Play was pressed: a guest is offered an account
  static inline std::int64_t NextIDnumber = 0;      // the number of the guest being created
  static void ResetStatics();

  // Messages, shown in the labels as they are compared.
  static constexpr const char* kIncorrectUsername = "incorrect Username";
  static constexpr const char* kIncorrectPassword = "incorrect Password";
  static constexpr const char* kNameTaken = "That Username is Taken. Try another.";
  static constexpr const char* kNiceName = "Please Enter a Nice Username :)";
  static constexpr const char* kEmailTaken = "Email is Already Taken.";
  // The notices of requests that got no answer.
  static constexpr const char* kCannotLoad = "Could not load your account. Check your connection.";
  static constexpr const char* kCannotStartGuest = "Could not start a guest game. Check your connection.";
  static constexpr const char* kCannotRegister = "Could not create your account. Check your connection.";
  // How often the game entry downloads both records again, and how long it waits before each.
  static constexpr int kEntryRepeats = 5;
  static constexpr float kEntryRepeatDelay = 1.0f;
  // How many frames the first reads wait for the session the program opens at its start.
  static constexpr int kSessionWaitFrames = 300;

  // Scene objects, set by the scene.
  GameObject* RegisterGroup = nullptr;
  GameObject* LoginGroup = nullptr;
  GameObject* PlayGroup = nullptr;
  GameObject* PrivacyPolicyAndTermsOfUseGroup = nullptr;
  GameObject* LogOutButton = nullptr;
  GameObject* CreatAccountButton = nullptr;
  GameObject* LoginButt = nullptr;
  GameObject* UserPlayButton = nullptr;
  GameObject* GuestPlayButton = nullptr;
  GameObject* LoadingPanel = nullptr;
  Text* TextPlayerName = nullptr;
  InputField* InputLogUsername = nullptr;
  InputField* InputLogPassword = nullptr;
  Text* msgLogUsername = nullptr;
  Text* msgLogPassword = nullptr;
  // The registration form.
  GameObject* RegisterButt = nullptr;
  InputField* InputRegEmail = nullptr;
  InputField* InputRegEmailSite = nullptr;
  InputField* InputRegEmailDomain = nullptr;
  InputField* InputRegUsername = nullptr;
  InputField* InputRegPassword = nullptr;
  InputField* InputRegRetypePassword = nullptr;
  Text* msgRegEmail = nullptr;
  Text* msgRegUsername = nullptr;
  Text* msgRegRetypePassword = nullptr;
  // The notice of a request without an answer, with its retry control.
  GameObject* ConnectionPanel = nullptr;
  Text* TxConnection = nullptr;

  // The latest records of each flow; snapshots of the state until an answer replaces them.
  GameData Game;
  PlayerData player;
  EmailsData emails;
  EggsPanelData EggsData;
  sLeaderboardData LeaderboardData;
  std::string NextID = "NextID";  // the guest counter's path word
  // Registration state.
  std::string ReponsemsgRegEmail;
  std::string ReponsemsgRegUsername;
  bool CrWaiter = false;

  void Start() override;  // ShowLoginGroups
  // A taken name's message on the frame after the answer; the pause and resume of the platform.
  void Update() override;

  // Groups and new-player values.
  void ShowLoginGroups();
  void GetDefaultPlayerData();

  // Guest play.
  void GetGuestID();
  void PlayAsGuest();
  void PutGuestData();
  void GetGuestData();

  // Login and the game entry.
  void Login();
  void GetPlayerDataToLogin(const std::string& what);
  // True when the record's name and the password checked against its hash accept the login.
  bool CallerDownloadingAllData(bool passwordMatches);
  void CheckLoginInfo();
  void DownloadingAllData();
  void CallersetPlayerData();
  void setPlayerData(const std::string& what);
  void GotoGameScene();

  // Controls of the groups.
  void logout();
  void setActiveLoginButt();
  void callersetActiveGuestPlayButton();
  void setActiveGuestPlayButton();
  void setActiveUserPlayButton();
  void OpenURL(const std::string& key);
  void OpenLINK(const std::string& url);
  void OnApplicationPause(bool paused);
  // The notice's retry control: the operation that got no answer, once more.
  void RetryConnection();

  // Registration.
  void Register();
  void CheckIfTheSamePassword();
  void RemoveRedMsg(const std::string& what);
  void ActiveRegWriting();
  void InputEmail();
  void InputName();
  void CheckEmail();
  void CheckName();
  void CreatingAccount();

 private:
  Routine DefaultRecords();
  Routine NewGuest();
  Routine ReturningGuest(std::string name);
  Routine SignedInLogin(std::string name, std::string password);
  Routine Entry();
  Routine EmailCheck(std::string email);
  Routine NameCheck(std::string name);
  Routine NewAccount();

  // The stored guest cannot be signed in on this device any more: back to a first start.
  void ForgetGuest();
  // The stored account's session has ended: its player logs in again.
  void AskToLogInAgain(const std::string& name);
  void ShowNotice(const char* text, std::function<void()> retry);
  void SetRegWriting(bool writable);
  void ReenableRegistration();
  // A check or the creation got no answer: the form is writable again, and the notice retries it.
  void NoAnswerToRegistration();

  bool hasPlayer_ = false;  // `player` and `EggsData` hold answers, not snapshots
  bool hasEggs_ = false;
  bool creating_ = false;
  bool entering_ = false;
  std::function<void()> retry_;
  PauseRelay pauses_;
};

}  // namespace hatchery
