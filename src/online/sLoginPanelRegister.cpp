// The registration form and the creation of the account.
#include "online/AccountCreation.h"
#include "online/AccountPassword.h"
#include "online/BannedNames.h"
#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/sLoginPanel.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/text/LowerCase.h"
#include "platform/text/NumberText.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace hatchery {

namespace {

// What the take-over of the form changes in the state, kept to be put back when the account is
// not created after all.
struct Identity {
  std::string name, email, site, domain, password;

  static Identity Take() {
    return {VarCntrl::PlayerName, VarCntrl::PlayerEmail, VarCntrl::PlayerEmailSite,
            VarCntrl::PlayerEmailDomain, VarCntrl::PlayerPassword};
  }
  void PutBack() const {
    VarCntrl::PlayerName = name;
    VarCntrl::PlayerEmail = email;
    VarCntrl::PlayerEmailSite = site;
    VarCntrl::PlayerEmailDomain = domain;
    VarCntrl::PlayerPassword = password;
  }
};

}  // namespace

void sLoginPanel::Register() {
  InputField& email = RequireField(InputRegEmail, "InputRegEmail");
  InputField& name = RequireField(InputRegUsername, "InputRegUsername");
  InputField& password = RequireField(InputRegPassword, "InputRegPassword");
  InputField& retype = RequireField(InputRegRetypePassword, "InputRegRetypePassword");
  Text& emailMessage = RequireField(msgRegEmail, "msgRegEmail");
  Text& nameMessage = RequireField(msgRegUsername, "msgRegUsername");
  Text& passwordMessage = RequireField(msgRegRetypePassword, "msgRegRetypePassword");
  if (email.text.empty()) emailMessage.text = "Please Enter Email";
  if (name.text.empty()) nameMessage.text = "Please Enter Username";
  if (HasBannedPart(name.text)) nameMessage.text = kNiceName;
  if (password.text.empty()) passwordMessage.text = "Please Enter Password";
  if (retype.text.empty()) passwordMessage.text = "Please ReEnter Password";
  const bool filled =
      !email.text.empty() && !name.text.empty() && !password.text.empty() && !retype.text.empty();
  if (!filled || LowerCase(retype.text) != LowerCase(password.text) || nameMessage.text == kNameTaken ||
      nameMessage.text == kNiceName || emailMessage.text == kEmailTaken)
    return;
  CancelInvoke("CreatingAccount");
  ReponsemsgRegEmail.clear();
  ReponsemsgRegUsername.clear();
  SetRegWriting(false);
  RequireField(RegisterButt, "RegisterButt").SetActive(false);
  RequireField(LoadingPanel, "LoadingPanel").SetActive(true);
  InputEmail();
}

void sLoginPanel::CheckIfTheSamePassword() {
  const std::string& password = RequireField(InputRegPassword, "InputRegPassword").text;
  const std::string& retype = RequireField(InputRegRetypePassword, "InputRegRetypePassword").text;
  Text& message = RequireField(msgRegRetypePassword, "msgRegRetypePassword");
  if (!password.empty() && !retype.empty() && password != retype) {
    message.text = "Password Does Not Match!";
  } else if (LowerCase(password) == LowerCase(retype)) {
    message.text.clear();
  }
}

void sLoginPanel::RemoveRedMsg(const std::string& what) {
  Text* const* label = what == "RegUsername"         ? &msgRegUsername
                       : what == "RegEmail"          ? &msgRegEmail
                       : what == "RegRetypePassword" ? &msgRegRetypePassword
                       : what == "LogUsername"       ? &msgLogUsername
                       : what == "LogPassword"       ? &msgLogPassword
                                                     : nullptr;
  if (label) RequireField(*label, "msg" + what).text.clear();
}

void sLoginPanel::ActiveRegWriting() { SetRegWriting(true); }

void sLoginPanel::SetRegWriting(bool writable) {
  for (auto [field, name] :
       {std::pair{InputRegEmail, "InputRegEmail"}, std::pair{InputRegUsername, "InputRegUsername"},
        std::pair{InputRegPassword, "InputRegPassword"},
        std::pair{InputRegRetypePassword, "InputRegRetypePassword"}})
    RequireField(field, name).readOnly = !writable;
}

void sLoginPanel::NoAnswerToRegistration() {
  ReenableRegistration();
  ShowNotice(kCannotRegister, [this] { Register(); });
}

void sLoginPanel::ReenableRegistration() {
  RequireField(RegisterButt, "RegisterButt").SetActive(true);
  RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  SetRegWriting(true);
}

void sLoginPanel::InputEmail() {
  StartCoroutine(EmailCheck(RequireField(InputRegEmail, "InputRegEmail").text));
}

Routine sLoginPanel::EmailCheck(std::string email) {
  Pending<RestAnswer> check = CloudCalls::Read(CloudPaths::Email(email));
  const RestAnswer& answer = co_await check;
  if (!answer.ok()) {
    NoAnswerToRegistration();
    co_return;
  }
  std::optional<EmailsData> found = ReadRecord<EmailsData>(answer.body);
  if (found) emails = std::move(*found);
  InputName();
  if (found) {
    ReponsemsgRegEmail = kEmailTaken;
    RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  }
}

void sLoginPanel::InputName() {
  StartCoroutine(NameCheck(RequireField(InputRegUsername, "InputRegUsername").text));
  Log::Info("done3");
}

Routine sLoginPanel::NameCheck(std::string name) {
  Pending<RestAnswer> check = CloudCalls::Read(CloudPaths::Player(name));
  const RestAnswer& answer = co_await check;
  if (!answer.ok()) {
    NoAnswerToRegistration();
    co_return;
  }
  GetDefaultPlayerData();
  Invoke("CreatingAccount", 2.0f, [this] { CreatingAccount(); });
  std::optional<PlayerData> found = ReadRecord<PlayerData>(answer.body);
  if (!found) co_return;
  player = std::move(*found);
  ReponsemsgRegUsername = kNameTaken;
  RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
  CrWaiter = true;
}

void sLoginPanel::Update() {
  pauses_.Follow([this](bool paused) { OnApplicationPause(paused); });
  if (!CrWaiter) return;
  CrWaiter = false;
  CreatingAccount();
}

void sLoginPanel::CheckName() {
  RequireField(msgRegUsername, "msgRegUsername").text = ReponsemsgRegUsername;
  if (!ReponsemsgRegUsername.empty()) ReenableRegistration();
}

void sLoginPanel::CheckEmail() {
  RequireField(msgRegEmail, "msgRegEmail").text = ReponsemsgRegEmail;
  if (!ReponsemsgRegEmail.empty()) ReenableRegistration();
}

void sLoginPanel::CreatingAccount() {
  CheckName();
  CheckEmail();
  if (!ReponsemsgRegEmail.empty() || !ReponsemsgRegUsername.empty() || creating_) return;
  StartCoroutine(NewAccount());
}

Routine sLoginPanel::NewAccount() {
  creating_ = true;
  AccountCreation::Form form;
  form.name = RequireField(InputRegUsername, "InputRegUsername").text;
  form.password = RequireField(InputRegPassword, "InputRegPassword").text;
  form.email = RequireField(InputRegEmail, "InputRegEmail").text;
  // Hashed on the worker thread: the frames go on, and the register button stays disabled meanwhile.
  Pending<std::optional<std::string>> hashed = AccountPassword::HashInBackground(form.password);
  const std::optional<std::string> hash = co_await hashed;
  if (!hash) {
    creating_ = false;
    NoAnswerToRegistration();
    co_return;
  }
  // A guest who registers keeps its progress; its own records go once the new ones are stored.
  if (isLogin == "false") form.guest = VarCntrl::PlayerName;
  const Identity before = Identity::Take();
  const std::string site = RequireField(InputRegEmailSite, "InputRegEmailSite").text;
  const std::string domain = RequireField(InputRegEmailDomain, "InputRegEmailDomain").text;
  VarCntrl::PlayerName = form.name;
  VarCntrl::PlayerEmail = form.email;
  VarCntrl::PlayerEmailDomain = domain.empty() ? ".com" : domain;
  VarCntrl::PlayerEmailSite = site.empty() ? Configuration::Get("DefaultEmailSite") : site;
  VarCntrl::PlayerPassword = *hash;
  const PlayerData playerRecord;
  const EmailsData emailRecord;
  const EggsPanelData eggRecord;
  Log::Info("sLogin NewPlayer To Data Base Gems:" + NumberText::General(playerRecord.gems));
  form.playerJson = WriteRecord(playerRecord);
  form.emailJson = WriteRecord(emailRecord);
  form.eggsJson = WriteRecord(eggRecord);

  Pending<AccountCreation::Result> made = AccountCreation::Create(*this, std::move(form));
  const AccountCreation::Result result = co_await made;
  creating_ = false;
  if (result == AccountCreation::Result::Created) {
    isLogin = "true";
    PlayerPrefs::SetString("PlayerName", VarCntrl::PlayerName);
    PlayerPrefs::SetString("isLogin", "true");
    RequireField(LoadingPanel, "LoadingPanel").SetActive(false);
    ShowLoginGroups();
    co_return;
  }
  before.PutBack();
  switch (result) {
    case AccountCreation::Result::NameTaken:
      ReponsemsgRegUsername = kNameTaken;
      CheckName();
      break;
    case AccountCreation::Result::NameRefused:
      ReponsemsgRegUsername = kNiceName;
      CheckName();
      break;
    case AccountCreation::Result::EmailTaken:
      ReponsemsgRegEmail = kEmailTaken;
      CheckEmail();
      break;
    default:
      NoAnswerToRegistration();
  }
}

}  // namespace hatchery
