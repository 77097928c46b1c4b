/*
 * Runs the login flows on the device's one session and keeps two pieces of process-wide state
 * beside it: a sign-out waiting for saves, and the resumption in progress with its waiters. Each
 * sign-in first cancels the waiting sign-out, and abandons the resumption if it is about to use
 * the same session. The delayed sign-out itself is carried out by an engine pump, not by the call
 * that asks for it.
 */
#include "online/AccountSession.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/CloudDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/text/LowerCase.h"

namespace hatchery {

namespace {

using Clock = std::chrono::steady_clock;
using Deliver = Pending<SignInResult>::Deliver;

// Saves still out after this long are not waited for: a sign-out must not wait on a dead network.
constexpr auto kLongestWaitForSaves = std::chrono::seconds(10);

// The deadline has meaning only while waiting is true.
struct WaitingSignOut {
  bool waiting = false;
  Clock::time_point giveUpAt;

  static WaitingSignOut& Get() {
    static WaitingSignOut state;
    return state;
  }
  static void ResetStatics() { Get() = WaitingSignOut{}; }
};
HATCHERY_RESET_STATICS(WaitingSignOut);

// One resumption at a time: a second one for the same account waits for the first, and any other
// operation of the session would drop its answer, so its waiters hear Failed first.
struct Resuming {
  std::string key;
  std::vector<Deliver> waiting;

  static std::optional<Resuming>& Get() {
    static std::optional<Resuming> state;
    return state;
  }
  static void ResetStatics() { Get().reset(); }
  static void Finish(const std::string& key, SignInResult result) {
    std::optional<Resuming>& state = Get();
    // An answer for a resumption that has since been replaced by another account's finds a
    // different key and is ignored.
    if (!state || state->key != key) return;
    // The waiters are moved out and the state cleared before anyone is told, since a waiter may
    // call Resume again and change this state. Abandon passes a key that lives inside the state,
    // so key must not be read after the reset.
    std::vector<Deliver> waiting = std::move(state->waiting);
    state.reset();
    for (const Deliver& deliver : waiting) deliver(result);
  }
  static void Abandon() {
    if (Get()) Finish(Get()->key, SignInResult::Failed);
  }
};
HATCHERY_RESET_STATICS(Resuming);

// Exists for its initialiser, which registers the pump once at program start.
[[maybe_unused]] const bool pumpRegistered = [] {
  Engine::Get().AddPump([] {
    WaitingSignOut& state = WaitingSignOut::Get();
    if (!state.waiting) return;
    // Keeps waiting only while saves are out and the ten seconds have not passed; either condition
    // ending lets the sign-out go ahead.
    if (!CloudSaves().Idle() && Clock::now() < state.giveUpAt) return;
    state.waiting = false;
    // Comes before SignOut so that those waiting on a resumption hear Failed instead of nothing.
    Resuming::Abandon();
    Session::Instance()->SignOut();
  });
  return true;
}();

}  // namespace

namespace AccountSession {

// Only the given name is lower-cased, so the comparison relies on the session holding its name in
// lower case. An empty name matches no session.
bool IsSignedInAs(std::string_view name) {
  const std::shared_ptr<Session> session = Session::Instance();
  const bool account = session->Kind() == SessionKind::Guest || session->Kind() == SessionKind::Registered;
  return account && !name.empty() && session->Name() == LowerCase(name);
}

Pending<SignInResult> Resume(std::string_view name, bool guest) {
  DropWaitingSignOut();
  const std::string key = LowerCase(name);
  return Pending<SignInResult>([&](const Deliver& deliver) {
    if (IsSignedInAs(key)) return deliver(SignInResult::SignedIn);
    std::optional<Resuming>& resuming = Resuming::Get();
    // Joins the running resumption of the same account, so two calls start one request and both
    // get its answer.
    if (resuming && resuming->key == key) return resuming->waiting.push_back(deliver);
    Resuming::Abandon();
    // Recorded before Start is called, so that Finish finds the waiter even if the answer comes at
    // once.
    resuming = Resuming{key, {deliver}};
    Session::Instance()->Start([key, guest](SignInResult started) {
      if (IsSignedInAs(key)) return Resuming::Finish(key, SignInResult::SignedIn);
      // Start resumes whatever the device has stored. If that answers but is another account, a
      // registered name ends as Refused, while a guest goes on to SignInGuest; without an answer
      // both end as Failed.
      if (started == SignInResult::Failed || !guest) {
        return Resuming::Finish(
            key, started == SignInResult::Failed ? SignInResult::Failed : SignInResult::Refused);
      }
      Session::Instance()->SignInGuest(key, [key](SignInResult result) { Resuming::Finish(key, result); });
    });
  });
}

Pending<SignInResult> SignIn(std::string_view name, std::string_view password) {
  DropWaitingSignOut();
  Resuming::Abandon();
  return Pending<SignInResult>(
      [&](const Deliver& deliver) { Session::Instance()->SignIn(name, password, deliver); });
}

Pending<SignInResult> CreateGuest(std::string_view name, Session& session) {
  DropWaitingSignOut();
  // A guest created on a separate session does not disturb the device's session, so its resumption
  // may continue.
  if (&session == Session::Instance().get()) Resuming::Abandon();
  return Pending<SignInResult>([&](const Deliver& deliver) { session.CreateGuest(name, deliver); });
}

Pending<SignInResult> StartStored() {
  DropWaitingSignOut();
  Resuming::Abandon();
  return Pending<SignInResult>([](const Deliver& deliver) { Session::Instance()->Start(deliver); });
}

// Only sets the request and returns; calling it again moves the deadline to ten seconds from then.
void SignOutAfterSaves() {
  WaitingSignOut& state = WaitingSignOut::Get();
  state.waiting = true;
  state.giveUpAt = Clock::now() + kLongestWaitForSaves;
}

bool SignOutWaiting() { return WaitingSignOut::Get().waiting; }

void DropWaitingSignOut() { WaitingSignOut::Get().waiting = false; }

}  // namespace AccountSession

}  // namespace hatchery
