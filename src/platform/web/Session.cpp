/*
 * Keeps the player's sign-in: it obtains tokens, stores them in PlayerPrefs and renews them, and
 * supplies the header value that RestClient puts on its requests. Operations that replace the
 * session call Begin first, which makes answers still on the way stale. All requests go through
 * Post, which counts those in flight; successful answers are taken over by Adopt. Pump starts a
 * refresh when its time has come, and Renew starts one when a request was refused, both through
 * Refresh. A session that cannot be resumed falls back to the device's guest or to an anonymous
 * one.
 */
#include "platform/web/Session.h"

#include <sys/random.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Configuration.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/text/LowerCase.h"
#include "platform/web/RestClient.h"

namespace hatchery {

namespace {

using nlohmann::json;

// A failed refresh is tried again after this long, not every frame.
constexpr auto kRetryAfterFailure = std::chrono::seconds(5);

// Stays null until Instance is first called, so the pump and the reset below can look for a
// session without creating one.
std::shared_ptr<Session>*& TheInstance() {
  static std::shared_ptr<Session>* instance = nullptr;
  return instance;
}

// 32 random bytes from the kernel, as 64 hex digits.
std::string DeviceSecret() {
  unsigned char bytes[32];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    // The call may deliver fewer bytes than asked, or fail when a signal interrupts it, so the
    // loop goes on until the array is full.
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string secret;
  for (unsigned char byte : bytes) {
    secret += kHex[byte >> 4];
    secret += kHex[byte & 0x0F];
  }
  return secret;
}

// Failed means the services could not answer (no answer, or 5xx) and says nothing about the
// credentials. Refused is a real no, such as a 401. Resume relies on this difference to decide
// whether to discard the stored token.
SignInResult ResultOf(const HttpResponse& response) {
  if (response.ok) return SignInResult::SignedIn;
  if (response.status == 409) return SignInResult::Taken;
  if (response.status == 0 || response.status >= 500) return SignInResult::Failed;
  return SignInResult::Refused;
}

// Leaves the guest name and secret in place; Resume needs them to sign the guest in again.
void ForgetStoredSession() {
  PlayerPrefs::DeleteKey(Session::kNameSetting);
  PlayerPrefs::DeleteKey(Session::kRefreshSetting);
}

[[maybe_unused]] const bool pumpRegistered = [] {
  Engine::Get().AddPump([] {
    if (TheInstance()) (*TheInstance())->Pump();
  });
  return true;
}();

// A fresh process has nobody signed in.
struct SessionState {
  static void ResetStatics() {
    if (TheInstance()) (*TheInstance())->Reset();
  }
};
HATCHERY_RESET_STATICS(SessionState);

}  // namespace

Session::Session(std::string signInUrl, HttpClient& http) : http_(http), signInUrl_(std::move(signInUrl)) {}

std::shared_ptr<Session> Session::Instance() {
  if (!TheInstance())
    TheInstance() = new std::shared_ptr<Session>(std::make_shared<Session>());  // never destroyed
  RestClient::Instance().SetCredentialSource(*TheInstance());
  return *TheInstance();
}

const Session* Session::Existing() { return TheInstance() ? TheInstance()->get() : nullptr; }

// Waiting renewals are dropped without being called, and the stored settings stay, so a later
// Start can resume from them.
void Session::Reset() {
  Begin();
  kind_ = SessionKind::None;
  name_.clear();
  developer_ = false;
  accessToken_.clear();
  refreshToken_.clear();
  // The largest time point means no refresh is scheduled.
  refreshAt_ = Clock::time_point::max();
  renewals_.clear();
}

std::string Session::HeaderValue() const {
  return accessToken_.empty() ? std::string() : "Bearer " + accessToken_;
}

std::string Session::Url(std::string_view operation) const {
  return (signInUrl_.empty() ? Configuration::Get("SignInUrl") : signInUrl_) + std::string(operation);
}

// Each request remembers the generation it was sent in. If one went out in generation 4 and Begin
// has moved on to 5, its answer is ignored and its callback does not run.
std::uint64_t Session::Begin() {
  inFlight_ = 0;  // what is still on the way no longer counts
  return ++generation_;
}

void Session::Post(std::string_view operation, const std::string& body, Answer answer) {
  ++inFlight_;
  const std::uint64_t generation = generation_;
  std::weak_ptr<Session> weak = weak_from_this();
  auto arrived = [weak, generation, answer = std::move(answer)](const HttpResponse& response) {
    const std::shared_ptr<Session> self = weak.lock();
    if (!self || generation != self->generation_) return;
    // Counted down before the answer is handled, because handling it may call Begin, which zeroes
    // the count, or Post, which raises it again.
    --self->inFlight_;
    answer(response);
    // If handling the answer sent a follow-up, such as a guest sign-in after a refused refresh,
    // the count is above zero and the renewals wait for that one.
    if (self->inFlight_ == 0 && !self->renewals_.empty()) {
      // Moved out first, since a callback may call Renew and add to the list while this loop runs.
      auto waiting = std::move(self->renewals_);
      self->renewals_.clear();
      for (auto& renewed : waiting) renewed(self->kind_ != SessionKind::None);
    }
  };
  HttpHeaders headers;
  if (!accessToken_.empty())
    headers.push_back(std::string(RestClient::kCredentialsHeader) + ": " + HeaderValue());
  // A request that could not be started never calls back, so its answer is delivered here with
  // status 0, which counts as Failed. The callback can therefore run before Post returns.
  if (http_.Post(Url(operation), body, headers, arrived) == 0) arrived(HttpResponse{});
}

void Session::Adopt(const HttpResponse& response) {
  const json answer = json::parse(response.body, nullptr, false);
  // An answer without a usable access token leaves the current session as it was.
  if (!answer.is_object() || !answer.value("access_token", json()).is_string()) return;
  const std::string kind = answer.value("kind", "");
  kind_ = kind == "guest"        ? SessionKind::Guest
          : kind == "registered" ? SessionKind::Registered
                                 : SessionKind::Anonymous;
  name_ = answer.value("name", "");
  developer_ = answer.value("role", "") == "developer";
  accessToken_ = answer["access_token"].get<std::string>();
  const double lifetime = answer.value("expires_in", 0.0);
  // Refreshes after 80% of the lifetime: 3600 seconds times 800 gives 2,880,000 ms, or 48 minutes.
  refreshAt_ = Clock::now() + std::chrono::milliseconds(static_cast<long long>(lifetime * 800));
  refreshToken_ = answer.value("refresh_token", "");
  // Name and token are stored together because Start needs both. A session without a refresh token
  // leaves the stored pair alone.
  if (!refreshToken_.empty()) {
    PlayerPrefs::SetString(kNameSetting, name_);
    PlayerPrefs::SetString(kRefreshSetting, refreshToken_);
  }
}

void Session::Finish(Done& done, SignInResult result) {
  if (done) done(result);
}

void Session::SignInWith(std::string_view operation, const std::string& body, Done done) {
  Post(operation, body, [this, done = std::move(done)](const HttpResponse& response) mutable {
    // Adopted before the callback runs, so that the callback already sees the new session.
    if (response.ok) Adopt(response);
    Finish(done, ResultOf(response));
  });
}

void Session::OpenAnonymous(Done done) { SignInWith("anonymous", "{}", std::move(done)); }

void Session::Start(Done done) {
  Begin();
  std::string name = PlayerPrefs::GetString(kNameSetting);
  std::string refreshToken = PlayerPrefs::GetString(kRefreshSetting);
  if (name.empty() || refreshToken.empty()) return OpenAnonymous(std::move(done));
  Resume(std::move(name), std::move(refreshToken), std::move(done));
}

// Does not call Begin, so requests already in flight keep their answers.
void Session::Resume(std::string name, std::string refreshToken, Done done) {
  Post("refresh", json{{"refresh_token", refreshToken}}.dump(),
       [this, name = std::move(name), done = std::move(done)](const HttpResponse& response) mutable {
         if (response.ok) {
           Adopt(response);
           return Finish(done, SignInResult::SignedIn);
         }
         // The token may still be good, so the session and the stored settings are kept and only
         // the next refresh is put off.
         if (ResultOf(response) == SignInResult::Failed) {
           refreshAt_ = Clock::now() + kRetryAfterFailure;
           return Finish(done, SignInResult::Failed);
         }
         // The refresh token is gone (expired, signed out, or the account removed).
         ForgetStoredSession();
         // The names must match, or a registered player's lost session would turn into this
         // device's guest.
         if (PlayerPrefs::GetString(kGuestNameSetting) == name &&
             !PlayerPrefs::GetString(kGuestSecretSetting).empty())
           return SignInGuest(name, std::move(done));
         FallBack(std::move(done));
       });
}

void Session::FallBack(Done done) {
  // Cleared before the request, so that the anonymous sign-in carries no old token.
  kind_ = SessionKind::None;
  name_.clear();
  developer_ = false;
  accessToken_.clear();
  refreshToken_.clear();
  OpenAnonymous(std::move(done));
}

void Session::CreateGuest(std::string_view name, Done done) {
  Begin();
  const std::string secret = DeviceSecret();
  Post("guest", json{{"name", name}, {"secret", secret}}.dump(),
       [this, secret, done = std::move(done)](const HttpResponse& response) mutable {
         if (response.ok) {
           Adopt(response);
           // Stored only after success, so a refused name does not overwrite the secret of an
           // earlier guest. The name is the one Adopt took from the answer, not the one asked for.
           PlayerPrefs::SetString(kGuestNameSetting, name_);
           PlayerPrefs::SetString(kGuestSecretSetting, secret);
         }
         Finish(done, ResultOf(response));
       });
}

void Session::CreateAccount(std::string_view name, std::string_view password, Done done) {
  Begin();
  SignInWith("register", json{{"name", name}, {"password", password}}.dump(), std::move(done));
}

void Session::SignIn(std::string_view name, std::string_view password, Done done) {
  Begin();
  SignInWith("sign-in", json{{"name", name}, {"password", password}}.dump(), std::move(done));
}

void Session::SignInGuest(std::string_view name, Done done) {
  const std::string key = LowerCase(name);
  const std::string secret = PlayerPrefs::GetString(kGuestSecretSetting);
  // Refused on the spot, before Begin, so an operation already running is not disturbed.
  if (key.empty() || PlayerPrefs::GetString(kGuestNameSetting) != key || secret.empty()) {
    if (done) done(SignInResult::Refused);
    return;
  }
  Begin();
  SignInWith("sign-in", json{{"name", key}, {"secret", secret}}.dump(), std::move(done));
}

// The current token stays in use until the answer arrives. An anonymous session is not resumed but
// replaced by a new one.
void Session::Refresh(Done done) {
  if ((kind_ == SessionKind::Guest || kind_ == SessionKind::Registered) && !refreshToken_.empty())
    return Resume(name_, refreshToken_, std::move(done));
  OpenAnonymous(std::move(done));
}

void Session::SignOut(Done done) {
  Begin();
  const std::string body = refreshToken_.empty() ? "{}" : json{{"refresh_token", refreshToken_}}.dump();
  // The ending session's token goes with the sign-out; later requests wait for the anonymous one.
  Post("sign-out", body, [](const HttpResponse&) {});
  ForgetStoredSession();
  FallBack(std::move(done));
}

void Session::Renew(std::function<void(bool renewed)> done) {
  // Queued before the refresh starts, because a request that cannot be sent is answered inside
  // Refresh. Three requests refused together share one refresh: the first call starts it, the
  // others only join the list.
  renewals_.push_back(std::move(done));
  if (inFlight_ == 0) Refresh({});
}

void Session::Pump() {
  if (kind_ == SessionKind::None || inFlight_ > 0 || Clock::now() < refreshAt_) return;
  // Set before Refresh, since an immediate failure in there sets its own retry time, which must
  // not be overwritten.
  refreshAt_ = Clock::time_point::max();
  Refresh({});
}

}  // namespace hatchery
