#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/Credentials.h"
#include "platform/web/HttpClient.h"

namespace hatchery {

enum class SessionKind { None, Anonymous, Guest, Registered };

enum class SignInResult {
  SignedIn,  // the session is the one asked for
  Taken,     // a create: the name belongs to another account already
  Refused,   // wrong name or password, an unknown guest, or a name the services do not accept
  Failed,    // no answer
};

// The device's session with the services: an anonymous one from the start, a guest's or an
// account's once the login flows sign in. It refreshes its access token before it expires and
// renews it when a request is refused with 401. The refresh token and a guest's device secret are
// kept in the stored settings (a file only its owner can read); a password is sent in the sign-in
// request's body and kept nowhere. Answers to an operation that a later sign-in has overtaken are
// dropped. Callbacks run on the main thread from HttpClient::Pump().
class Session final : public Credentials, public std::enable_shared_from_this<Session> {
 public:
  using Done = std::function<void(SignInResult)>;

  // The stored settings the session keeps.
  static constexpr const char* kNameSetting = "SessionName";
  static constexpr const char* kRefreshSetting = "SessionRefreshToken";
  static constexpr const char* kGuestNameSetting = "GuestName";
  static constexpr const char* kGuestSecretSetting = "GuestSecret";

  // `signInUrl` is the services' sign-in address ending in "/"; empty means the setting "SignInUrl".
  explicit Session(std::string signInUrl = {}, HttpClient& http = HttpClient::Instance());
  // The game's session: the credentials of RestClient::Instance(), pumped every frame.
  static std::shared_ptr<Session> Instance();
  // The game's session if one has been made, else null; makes none.
  static const Session* Existing();

  // Resumes the stored account (its refresh token, else a stored guest's secret), or opens an
  // anonymous session. SignedIn tells only that a session is open: Kind() tells which.
  void Start(Done done = {});
  // Creates the guest `name` with a fresh device secret and signs it in; Taken lets the caller try
  // the next number.
  void CreateGuest(std::string_view name, Done done);
  void CreateAccount(std::string_view name, std::string_view password, Done done);
  // A wrong name and a wrong password are the same Refused.
  void SignIn(std::string_view name, std::string_view password, Done done);
  // Signs in the guest whose device secret this device keeps; Refused when it keeps none for `name`.
  void SignInGuest(std::string_view name, Done done);
  void Refresh(Done done);
  // Ends the session on the services and goes back to an anonymous one; a guest's secret stays.
  void SignOut(Done done = {});

  // Refreshes when the access token nears its end; the engine calls it every frame.
  void Pump();

  SessionKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }  // the account's name key; empty without one
  bool IsDeveloper() const { return developer_; }

  std::string HeaderValue() const override;
  void Renew(std::function<void(bool renewed)> done) override;

  // Forgets the session in memory (not the stored settings), dropping answers still on the way.
  void Reset();

 private:
  using Clock = std::chrono::steady_clock;
  using Answer = std::function<void(const HttpResponse&)>;

  std::string Url(std::string_view operation) const;
  void Post(std::string_view operation, const std::string& body, Answer answer);
  // Starts an operation that replaces the session: answers of earlier ones no longer count.
  std::uint64_t Begin();
  void SignInWith(std::string_view operation, const std::string& body, Done done);
  void Adopt(const HttpResponse& response);
  void OpenAnonymous(Done done);
  void Resume(std::string name, std::string refreshToken, Done done);
  void FallBack(Done done);
  void Finish(Done& done, SignInResult result);

  HttpClient& http_;
  std::string signInUrl_;
  SessionKind kind_ = SessionKind::None;
  std::string name_;
  bool developer_ = false;
  std::string accessToken_;
  std::string refreshToken_;
  Clock::time_point refreshAt_ = Clock::time_point::max();
  std::uint64_t generation_ = 0;
  int inFlight_ = 0;
  std::vector<std::function<void(bool)>> renewals_;
};

}  // namespace hatchery
