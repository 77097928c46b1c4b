/*
 * Registers an account in one coroutine, Run, which Create starts on the owner component. Run
 * opens the account on a session of its own, writes the records through a client bound to that
 * session, and on a refusal removes what it wrote and restores the stored session settings. The
 * device's session stays in place meanwhile, because a converted guest's records are deleted under
 * it. Only after that does the device resume as the new account.
 */
#include "online/AccountCreation.h"

#include <memory>
#include <vector>

#include "online/AccountSession.h"
#include "online/CloudCalls.h"
#include "online/CloudPaths.h"
#include "online/GuestRows.h"
#include "platform/security/PasswordHash.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/web/Session.h"

namespace hatchery::AccountCreation {

namespace {

using Deliver = Pending<Result>::Deliver;

// How long the guest's deletes may take to leave before the session changes (they carry the guest's
// credentials).
constexpr int kWaitsForDeletes = 300;
constexpr float kWaitStep = 0.1f;

// The session the device resumes at its next start, as stored.
struct StoredSession {
  std::string name;
  std::string refreshToken;

  static StoredSession Take() {
    return {PlayerPrefs::GetString(Session::kNameSetting), PlayerPrefs::GetString(Session::kRefreshSetting)};
  }
  // Name and token count only as a pair: if either is empty, both settings are deleted rather than
  // half a session written back.
  void Restore() const {
    if (name.empty() || refreshToken.empty()) {
      PlayerPrefs::DeleteKey(Session::kNameSetting);
      PlayerPrefs::DeleteKey(Session::kRefreshSetting);
      return;
    }
    PlayerPrefs::SetString(Session::kNameSetting, name);
    PlayerPrefs::SetString(Session::kRefreshSetting, refreshToken);
  }
};

// Called only when the opening did not end in SignedIn; what is neither Taken nor Refused becomes
// Failed.
Result Refusal(SignInResult result) {
  if (result == SignInResult::Taken) return Result::NameTaken;
  if (result == SignInResult::Refused) return Result::NameRefused;
  return Result::Failed;
}

// The lambda holds operation by reference, so this relies on Pending calling it before its
// constructor returns.
Pending<SignInResult> Await(const std::function<void(Session::Done)>& operation) {
  return Pending<SignInResult>([&](const Pending<SignInResult>::Deliver& deliver) { operation(deliver); });
}

// Opens the new account on `account`: a fresh one, or one of this name and password that an earlier
// attempt left without a player record.
Routine Open(std::shared_ptr<Session> account, RestClient* rest, Form* form,
             Pending<SignInResult>::Deliver deliver) {
  Pending<SignInResult> created =
      Await([&](Session::Done done) { account->CreateAccount(form->name, form->password, done); });
  SignInResult opened = co_await created;
  // Taken becomes SignedIn only if the same password signs in and the player record reads as null.
  // A wrong password, an existing record or a failed read all leave it Taken.
  if (opened == SignInResult::Taken) {
    Pending<SignInResult> signedIn =
        Await([&](Session::Done done) { account->SignIn(form->name, form->password, done); });
    if (co_await signedIn == SignInResult::SignedIn) {
      Pending<RestAnswer> record = CloudCalls::Read(CloudPaths::Player(form->name), *rest);
      const RestAnswer& found = co_await record;
      opened = found.ok() && found.body == "null" ? SignInResult::SignedIn : SignInResult::Taken;
    }
  }
  // Both requests above need the password, so it is wiped only here. The form lives in Run's
  // frame, which stays alive while Run awaits this result.
  PasswordHash::Wipe(form->password);
  deliver(opened);
}

Routine WaitForGuestDeletes(std::string guest, Pending<bool>::Deliver deliver) {
  const std::string player = CloudPaths::Player(guest);
  const std::string eggs = CloudPaths::Eggs(guest);
  // At most 300 waits of 0.1 seconds, about 30 seconds; when they run out, true is delivered all
  // the same.
  for (int i = 0; i < kWaitsForDeletes && (CloudSaves().Busy(player) || CloudSaves().Busy(eggs)); ++i)
    co_await Seconds(kWaitStep);
  deliver(true);
}

Routine Run(Component* owner, Form form, Deliver deliver) {
  // Has to be read before the account is opened, as that replaces the stored settings; both
  // failure exits below put this copy back.
  const StoredSession before = StoredSession::Take();
  // A sign-out still waiting could otherwise end the device's session midway, while the guest's
  // deletes need it.
  AccountSession::DropWaitingSignOut();
  auto account = std::make_shared<Session>();
  RestClient rest(CloudDatabase().BaseUrl());
  rest.SetCredentialSource(account);

  Pending<SignInResult> opening([&](const Pending<SignInResult>::Deliver& opened) {
    owner->StartCoroutine(Open(account, &rest, &form, opened));
  });
  const SignInResult opened = co_await opening;
  if (opened != SignInResult::SignedIn) {
    before.Restore();
    deliver(Refusal(opened));
    co_return;
  }
  // Now the settings hold the new account's session; this copy is put back just before the device
  // resumes.
  const StoredSession created = StoredSession::Take();

  // The records in order; what this attempt made is removed again when a later one is refused.
  struct Step {
    std::string path;
    const std::string* json;
    bool exclusive;
    Result whenTaken;
  };
  // The json pointers refer to form in this coroutine's frame. The egg record needs no absence
  // check, since the player record before it has already claimed the name.
  const std::vector<Step> steps = {
      {CloudPaths::Email(form.email), &form.emailJson, true, Result::EmailTaken},
      {CloudPaths::Player(form.name), &form.playerJson, true, Result::NameTaken},
      {CloudPaths::Eggs(form.name), &form.eggsJson, false, Result::Failed},
  };
  std::vector<std::string> made;
  Result result = Result::Created;
  for (const Step& step : steps) {
    Pending<RestAnswer> write = CloudCalls::Write(
        step.path, *step.json, step.exclusive ? Precondition::Absent() : Precondition{}, rest);
    const RestAnswer& written = co_await write;
    if (!written.ok()) {
      // An e-mail record another account has claimed meanwhile is refused to this one outright.
      const bool taken = written.preconditionFailed() || (step.exclusive && written.status == 403);
      result = taken ? step.whenTaken : Result::Failed;
      break;
    }
    // Listed only after an accepted write, so the removal below does not touch a record that was
    // refused because another account holds it.
    made.push_back(step.path);
  }
  if (result != Result::Created) {
    // If the player record is refused, made holds just the e-mail record, and that is deleted. The
    // answers are not checked; the result remains the original refusal.
    for (const std::string& path : made) {
      Pending<RestAnswer> removed = CloudCalls::Remove(path, {}, rest);
      co_await removed;
    }
    before.Restore();
    deliver(result);
    co_return;
  }

  // Reached only once all three records are stored, so a failed registration leaves the guest's
  // data alone. The deletes go through CloudSaves, not rest, which carries the new account's
  // credentials.
  if (!form.guest.empty()) {
    CloudSaves().Delete(CloudPaths::Player(form.guest));
    CloudSaves().Delete(CloudPaths::Eggs(form.guest));
    Pending<bool> released = GuestRows::Release(*owner, form.guest);
    co_await released;
    Pending<bool> deleted([&](const Pending<bool>::Deliver& done) {
      owner->StartCoroutine(WaitForGuestDeletes(form.guest, done));
    });
    co_await deleted;
  }
  // A refresh of the old session meanwhile would have stored that one again.
  created.Restore();
  // The answer does not change the result, because the account and its records exist by now.
  Pending<SignInResult> resumed = AccountSession::StartStored();
  co_await resumed;
  deliver(Result::Created);
}

}  // namespace

Pending<Result> Create(Component& owner, Form form) {
  return Pending<Result>(
      [&](const Deliver& deliver) { owner.StartCoroutine(Run(&owner, std::move(form), deliver)); });
}

}  // namespace hatchery::AccountCreation
