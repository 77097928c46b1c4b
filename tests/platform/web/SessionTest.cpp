/*
 * Exercises Session together with RestClient against the real services running as a separate
 * process. The fixture starts that process, points the REST client at it and installs the session
 * as its credential source; tests then pump both the HTTP client and the session until a result
 * arrives. A new device start is imitated by reloading the stored settings and building a fresh
 * session, so what survives must have been stored. Results are checked from three sides: the
 * session's own state, the stored settings and the request log of the services.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/system/ConfigDir.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/web/RestClient.h"
#include "platform/web/Session.h"
#include "support/EngineTest.h"
#include "support/RealTime.h"
#include "support/ServicesProcess.h"

namespace hatchery {
namespace {

// A session and a REST client of the real services, pumped by the test in real time.
class SessionTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Begin({});
  }

  // (Re)starts the services with `arguments`; the device's stored settings stay.
  void Begin(const std::vector<std::string>& arguments) {
    // The order is fixed: the port is known only once the services run, and both the base address
    // and the new session's sign-in address are built from it.
    if (services.running()) services.stop();
    services.start(arguments);
    rest.SetBaseUrl(services.baseUrl());
    session = NewDevice();
  }

  // A session as a fresh start of the game makes it: nothing in memory, the stored settings read again.
  std::shared_ptr<Session> NewDevice() {
    PlayerPrefs::Reload();
    auto fresh = std::make_shared<Session>(SignInUrl(), http);
    // The REST client has to be handed the new session, or its requests would go on using the
    // credentials of the previous one.
    rest.SetCredentialSource(fresh);
    return fresh;
  }
  std::string SignInUrl() const { return "http://127.0.0.1:" + std::to_string(services.port()) + "/auth/"; }

  // Pumps the HTTP client and the session until `done` or for `limit`.
  bool PumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return test::PumpUntil([&] { Pump(); }, done, limit);
  }
  // Both need pumping: the HTTP client delivers answers, while the session does its own timed
  // work, such as the refresh before a token ends.
  void Pump() {
    http.Pump();
    session->Pump();
  }

  template <typename Operation>
  SignInResult Await(Operation&& operation) {
    return test::AwaitSignIn([&] { Pump(); }, std::forward<Operation>(operation));
  }

  // Whether a put through the REST client was stored.
  bool Put(const std::string& path, const std::string& json) {
    std::optional<bool> stored;
    rest.PutText(path, json, [&](bool ok) { stored = ok; });
    EXPECT_TRUE(PumpUntil([&] { return stored.has_value(); }));
    return stored.value_or(false);
  }

  std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path PrefsFile() const { return ConfigDir() / "prefs.json"; }

  // How often `line` stands in the services' request log.
  int Logged(const std::string& line) {
    // The search is for a substring, so the text chooses how strict the count is: "POST
    // /auth/refresh 200" counts successes, while the same text without a status counts attempts
    // with whatever outcome.
    const std::string all = services.output();
    int count = 0;
    for (size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++count;
    return count;
  }

  // Checks the services' output as well as the captured log lines, since a secret could leak on
  // either side of the connection.
  void ExpectNowhere(const std::string& secret) {
    EXPECT_EQ(services.output().find(secret), std::string::npos);
    for (const std::string& line : log) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }

  // The REST client starts with an empty base address, which Begin fills in once the services have
  // a port.
  test::ServicesProcess services;
  HttpClient http;
  RestClient rest{{}, http};
  std::shared_ptr<Session> session;
};

TEST_F(SessionTest, TheStartOpensAnAnonymousSessionThatEveryRequestCarries) {
  EXPECT_EQ(session->Kind(), SessionKind::None);
  EXPECT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Anonymous);
  EXPECT_EQ(session->Name(), "");
  std::string body;
  rest.GetText("NextID.json", [&](const std::string& text) { body = text; });
  ASSERT_TRUE(PumpUntil([&] { return !body.empty(); }));
  EXPECT_EQ(body, R"({"NextID":5})");
  // The anonymous session can read shared data, as the text above shows, but the rules refuse its
  // writes.
  EXPECT_FALSE(Put("Players/guest1.json", "{}"));  // an anonymous session owns nothing
}

TEST_F(SessionTest, AGuestKeepsItsDeviceSecretInAPrivateFileAndComesBackWithIt) {
  ASSERT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  EXPECT_EQ(Await([&](auto done) { session->CreateGuest("guest42", done); }), SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Guest);
  EXPECT_EQ(session->Name(), "guest42");
  EXPECT_TRUE(Put("Players/guest42.json", R"({"coins": 1})"));
  const std::string secret = PlayerPrefs::GetString(Session::kGuestSecretSetting);
  const std::string refresh = PlayerPrefs::GetString(Session::kRefreshSetting);
  EXPECT_EQ(secret.size(), 64u);
  EXPECT_EQ(PlayerPrefs::GetString(Session::kGuestNameSetting), "guest42");
  struct stat info {};
  ASSERT_EQ(stat(PrefsFile().c_str(), &info), 0);
  // The mask drops the file type bits from the mode and leaves the permissions: read and write for
  // the owner, nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Another device cannot take the number, and is told so.
  auto other = std::make_shared<Session>(SignInUrl(), http);
  std::optional<SignInResult> taken;
  other->CreateGuest("guest42", [&](SignInResult got) { taken = got; });
  ASSERT_TRUE(PumpUntil([&] { return taken.has_value(); }));
  EXPECT_EQ(*taken, SignInResult::Taken);

  // The next start resumes it with the refresh token; without one, with the device secret.
  session = NewDevice();
  ASSERT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Guest);
  // Replaces the stored refresh token with one the services did not issue. The start must then
  // fall back on the device secret and still arrive at the same guest.
  PlayerPrefs::SetString(Session::kRefreshSetting, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  session = NewDevice();
  ASSERT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Guest);
  EXPECT_EQ(session->Name(), "guest42");
  EXPECT_TRUE(Put("EggsData/guest42.json", R"({"dPetsTaken0": [1]})"));
  ExpectNowhere(secret);
  ExpectNowhere(refresh);
}

// Names and passwords are both compared without letter case: "Bob" becomes "bob", a second "BOB"
// is taken, and "OPEN sesame" opens the account made with "Open Sesame".
TEST_F(SessionTest, AccountsAreCreatedAndSignedInWithoutRegardToLetterCase) {
  ASSERT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  EXPECT_EQ(Await([&](auto done) { session->CreateAccount("Bob", "Open Sesame", done); }),
            SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Registered);
  EXPECT_EQ(session->Name(), "bob");
  EXPECT_EQ(Await([&](auto done) { session->CreateAccount("BOB", "other", done); }), SignInResult::Taken);
  EXPECT_EQ(session->Name(), "bob");  // a refusal leaves the session as it was

  session = NewDevice();
  ASSERT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  ASSERT_EQ(session->Name(), "bob");
  EXPECT_EQ(Await([&](auto done) { session->SignIn("bob", "wrong", done); }), SignInResult::Refused);
  // An unknown name gives the same result as a wrong password for a known one.
  EXPECT_EQ(Await([&](auto done) { session->SignIn("rob", "open sesame", done); }), SignInResult::Refused);
  EXPECT_EQ(Await([&](auto done) { session->SignIn("bOB", "OPEN sesame", done); }), SignInResult::SignedIn);
  EXPECT_TRUE(Put("Players/bob.json", R"({"AplayerName": "Bob"})"));
  EXPECT_FALSE(Put("Players/amy.json", R"({"AplayerName": "Amy"})"));
  // The first letter is left out so that one search finds both "Sesame" and "sesame".
  EXPECT_EQ(FileText(PrefsFile()).find("esame"), std::string::npos);
  ExpectNowhere("esame");
  // A guest's secret is only for the guest this device created.
  EXPECT_EQ(Await([&](auto done) { session->SignInGuest("guest1", done); }), SignInResult::Refused);
}

TEST_F(SessionTest, ARequestRefusedWith401RenewsTheSessionOnceAndIsSentAgain) {
  Begin({"--access-seconds", "1"});
  ASSERT_EQ(Await([&](auto done) { session->CreateAccount("bob", "pw", done); }), SignInResult::SignedIn);
  // Past the token's end without a frame, so that no refresh ran before the request.
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  std::optional<bool> stored;
  rest.PutText("Players/bob.json", "{}", [&](bool ok) { stored = ok; });
  // The renewed token lasts one second as well, so the rest of the test has to be quick; pumping
  // on past its end could add a refresh and spoil the count of one below.
  ASSERT_TRUE(PumpUntil([&] { return stored.has_value(); }, std::chrono::milliseconds(700)));
  EXPECT_TRUE(*stored);
  EXPECT_EQ(Logged("PUT /db/Players/bob.json 401"), 1);
  EXPECT_EQ(Logged("POST /auth/refresh 200"), 1);
  EXPECT_EQ(Logged("PUT /db/Players/bob.json 200"), 1);
  // Refused by the rules: an answer like any other, not renewed or sent again.
  EXPECT_FALSE(Put("Players/amy.json", "{}"));
  EXPECT_EQ(Logged("PUT /db/Players/amy.json 403"), 1);
  EXPECT_EQ(Logged("POST /auth/refresh"), 1);
}

TEST_F(SessionTest, TheSessionRefreshesBeforeItsTokenEnds) {
  Begin({"--access-seconds", "2"});
  ASSERT_EQ(Await([&](auto done) { session->CreateGuest("guest9", done); }), SignInResult::SignedIn);
  // The condition is never true, so this pumps for the full 2500 ms, beyond the two-second token.
  // The return value is false by design and is ignored.
  PumpUntil([] { return false; }, std::chrono::milliseconds(2500));
  EXPECT_GE(Logged("POST /auth/refresh 200"), 1);
  EXPECT_TRUE(Put("Players/guest9.json", "{}"));
  // Together with the count of refreshes this shows that the renewal came ahead of the token's end
  // and not as a reaction to a refusal.
  EXPECT_EQ(Logged(" 401 "), 0);
  EXPECT_EQ(session->Kind(), SessionKind::Guest);
}

TEST_F(SessionTest, SignOutGoesBackToAnAnonymousSessionAndEndsTheOldOne) {
  ASSERT_EQ(Await([&](auto done) { session->CreateAccount("bob", "pw", done); }), SignInResult::SignedIn);
  // Read before signing out, because signing out removes the setting and the test needs the old
  // token again further down.
  const std::string refresh = PlayerPrefs::GetString(Session::kRefreshSetting);
  ASSERT_FALSE(refresh.empty());
  // SignedIn here reports that the anonymous session which replaces the account was opened.
  EXPECT_EQ(Await([&](auto done) { session->SignOut(done); }), SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Anonymous);
  EXPECT_EQ(session->Name(), "");
  EXPECT_FALSE(PlayerPrefs::HasKey(Session::kRefreshSetting));
  EXPECT_FALSE(Put("Players/bob.json", "{}"));
  // The old refresh token no longer opens the account: the start falls back to anonymous.
  PlayerPrefs::SetString(Session::kNameSetting, "bob");
  PlayerPrefs::SetString(Session::kRefreshSetting, refresh);
  session = NewDevice();
  ASSERT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::SignedIn);
  EXPECT_EQ(session->Kind(), SessionKind::Anonymous);
  // The refused token must also be gone from the settings, so that later starts do not try it
  // again.
  EXPECT_FALSE(PlayerPrefs::HasKey(Session::kRefreshSetting));
}

TEST_F(SessionTest, ALaterSignInOvertakesAnEarlierOneStillOnTheWay) {
  std::optional<SignInResult> first;
  // Nothing is pumped between this call and the next sign-in, so the two really overlap.
  session->Start([&](SignInResult got) { first = got; });
  EXPECT_EQ(Await([&](auto done) { session->CreateAccount("amy", "pw", done); }), SignInResult::SignedIn);
  // Pumps a little longer, so that a late answer to the first call has time to arrive and would be
  // noticed.
  PumpUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_FALSE(first.has_value());  // the anonymous answer came too late to count
  EXPECT_EQ(session->Name(), "amy");
}

TEST_F(SessionTest, WithTheServicesDownTheStartFailsAndALaterRequestTriesAgain) {
  services.stop();
  EXPECT_EQ(Await([&](auto done) { session->Start(done); }), SignInResult::Failed);
  EXPECT_EQ(session->Kind(), SessionKind::None);
  services.start();
  // The restarted services may listen on another port, so the REST client and the session both get
  // their addresses anew.
  rest.SetBaseUrl(services.baseUrl());
  session = NewDevice();
  std::string body;
  // Start is not called on the new session. The read alone has to bring about the anonymous
  // session, which is why both the text and the session's kind are checked.
  rest.GetText("NextID.json", [&](const std::string& text) { body = text; });
  ASSERT_TRUE(PumpUntil([&] { return !body.empty(); }));
  EXPECT_EQ(body, R"({"NextID":5})");
  EXPECT_EQ(session->Kind(), SessionKind::Anonymous);
}

}  // namespace
}  // namespace hatchery
