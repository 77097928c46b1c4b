// The registration form: its messages and gate, the two availability checks and the creation of
// the account, exclusive against names and e-mail parts taken meanwhile.
#include <gtest/gtest.h>

#include <chrono>

#include "LoginFixture.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "platform/engine/Time.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/text/LowerCase.h"
#include "platform/ui/InputField.h"
#include "platform/web/Session.h"
#include "support/HeldWorker.h"

namespace hatchery {
namespace {

// What a test types into the form. Site and domain may be left out; the account then gets the
// configured default site and ".com".
struct Form {
  std::string email, name, password, retype, site = {}, domain = {};
};

class RegistrationTest : public test::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    // An amount easy to recognise, put among the default records before the game starts, so a new
    // account can be shown to begin from them.
    ASSERT_EQ(client->put("/db/DefaultPlayerData/coins.json", "12345").status, 200);
    StartGame();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Shown("RegisterGroup"));
  }

  void Fill(const Form& form) {
    // The std::pair spelled out in the first row gives the list its element type, which the bare
    // braces of the other rows rely on. Each entry is emptied before typing, because several tests
    // fill the same form more than once.
    for (const auto& [entry, text] : {std::pair{"InputRegEmail", form.email},
                                      {"InputRegEmailSite", form.site},
                                      {"InputRegEmailDomain", form.domain},
                                      {"InputRegUsername", form.name},
                                      {"InputRegPassword", form.password},
                                      {"InputRegRetypePassword", form.retype}}) {
      ComponentOf<InputField>(entry).SetText("");
      Type(entry, text);
    }
  }
  void Register(const Form& form) {
    Fill(form);
    Click("RegisterButt");
  }
  // Frames until the name check has answered (it schedules the creation), then the game time.
  float NameCheckAnswered() {
    // The creation is scheduled even when the name turned out to be taken, so this wait serves the
    // refused attempts too. The time returned is the start of the two seconds before the creation.
    EXPECT_TRUE(FramesUntil([this] { return Panel().IsInvoking("CreatingAccount"); }));
    return Time::time();
  }
  // The form is open again when none of these four entries is read-only, the button is back and
  // the loading cover is gone. The site and domain entries are not looked at.
  bool Writable() const {
    for (const char* entry :
         {"InputRegEmail", "InputRegUsername", "InputRegPassword", "InputRegRetypePassword"})
      if (ComponentOf<InputField>(entry).readOnly) return false;
    return Shown("RegisterButt") && !Shown("LoadingPanel");
  }
  // A node without data reads as null, which here means that nothing was stored.
  bool Stored(const std::string& node) { return !client->node(node).is_null(); }
};

TEST_F(RegistrationTest, MessagesStopTheAttemptBeforeAnyRequest) {
  // The three texts after the form are the messages expected under its entries, not input. With
  // both passwords empty the request to enter it again wins over "Please Enter Password", and
  // "MyGUESTname" is refused although the word sits inside the name in capitals.
  struct Case {
    Form form;
    const char* email;
    const char* name;
    const char* password;
  } cases[] = {
      {{"", "", "", ""}, "Please Enter Email", "Please Enter Username", "Please ReEnter Password"},
      {{"bo", "Bob", "pw", ""}, "", "", "Please ReEnter Password"},
      {{"bo", "Bob", "", "pw"}, "", "", "Please Enter Password"},
      {{"bo", "Shitake", "pw", "pw"}, "", "Please Enter a Nice Username :)", ""},
      {{"bo", "MyGUESTname", "pw", "pw"}, "", "Please Enter a Nice Username :)", ""},
      {{"bo", "Bob", "pw", "other"}, "", "", "Password Does Not Match!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form.name + "/" + c.form.password + "/" + c.form.retype);
    Register(c.form);
    EXPECT_EQ(TextOf("msgRegEmail"), c.email);
    EXPECT_EQ(TextOf("msgRegUsername"), c.name);
    EXPECT_EQ(TextOf("msgRegRetypePassword"), c.password);
    EXPECT_TRUE(Writable());
    // A message from this attempt blocks the button until its entry changes.
    Click("RegisterButt");
    // "done3" is logged by a completed registration, so its absence shows that the second press
    // led nowhere.
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(LogContains("done3"));
  }
  // Counted once after the loop, so this covers both presses of all six cases: the form's own
  // messages come before the availability checks.
  EXPECT_EQ(Requests("GET", "/db/PlayersEmails/"), 0);
  EXPECT_EQ(Requests("GET", "/db/Players/"), 0);
}

TEST_F(RegistrationTest, ANewPlayerGetsAnAccountTwoSecondsAfterTheNameCheckFromTheDefaultRecords) {
  // Registrations are compared with a count taken beforehand, so accounts made earlier do not
  // matter.
  const int registrations = Requests("POST", "/auth/register");
  Register({"ann", "Ann", "Secret", "secret"});
  EXPECT_EQ(TextOf("msgRegRetypePassword"), "Password Does Not Match!");  // a hint only: the case differs
  EXPECT_TRUE(Shown("LoadingPanel"));
  // If the check is answered at 5.0 s, the frames run on to 6.9 s, just short of the creation at
  // 7.0 s, and nothing may have been sent by then.
  const float answered = NameCheckAnswered();
  while (Time::time() < answered + 1.9f) Frames(1);
  EXPECT_EQ(Requests("POST", "/auth/register"), registrations);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Requests("POST", "/auth/register"), registrations + 1);

  EXPECT_TRUE(Shown("PlayGroup"));
  EXPECT_TRUE(Shown("UserPlayButton"));
  EXPECT_FALSE(Shown("RegisterGroup"));
  EXPECT_EQ(TextOf("TextPlayerName"), "Ann");
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann");
  EXPECT_EQ(PlayerPrefs::GetString("isLogin"), "true");
  EXPECT_EQ(Session::Instance()->Kind(), SessionKind::Registered);
  // The session and the record paths use the name in lower case, while the records and the screen
  // keep "Ann" as typed.
  EXPECT_EQ(Session::Instance()->Name(), "ann");
  const nlohmann::json player = client->node("Players/ann");
  EXPECT_EQ(player["AplayerName"], "Ann");
  EXPECT_EQ(player["AplayerEmail"], "ann");
  EXPECT_EQ(player["coins"], 12345);
  // rfind with position 0 looks at the start only, so a result of 0 means the text begins with the
  // Argon2id mark.
  EXPECT_EQ(player["AplayerPassword"].get<std::string>().rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(player["DAplayerPassword"], player["AplayerPassword"]);
  const nlohmann::json email = client->node("PlayersEmails/ann");
  EXPECT_EQ(email["EmailSite"], Configuration::Get("DefaultEmailSite"));
  EXPECT_EQ(email["EmailDomain"], ".com");
  EXPECT_EQ(email["PlayerName"], "Ann");
  // The same hash text stands in both records. Hashing the password again with a new salt would
  // give a different one, so it has to be made once and shared.
  EXPECT_EQ(email["PlayerPassword"], player["AplayerPassword"]);
  EXPECT_TRUE(Stored("EggsData/ann"));
  EXPECT_TRUE(LogContains("sLogin NewPlayer To Data Base Gems:0"));
  EXPECT_TRUE(LogContains("done3"));
  EXPECT_EQ(VarCntrl::PlayerEmailSite, Configuration::Get("DefaultEmailSite"));

  // Either letter case of the password logs in.
  Click("LogOutButton");
  ASSERT_TRUE(Settled());
  // (The form, opened again, offers its button for another account.)
  Click("LogToRegisterButton");
  EXPECT_TRUE(Shown("RegisterButt"));
  EXPECT_TRUE(Writable());
  Click("RegToLoginButton");
  LogInAs("ANN", "SECRET");
  EXPECT_EQ(VarCntrl::PlayerName, "Ann");
}

// The new password is hashed on the worker thread: while the hash waits there, the frames go on, the
// form stays closed to a second press and nothing is sent; the account follows the hash.
TEST_F(RegistrationTest, ThePasswordIsHashedBesideTheFramesAndTheAccountFollows) {
  const int registrations = Requests("POST", "/auth/register");
  // Holds the worker before the form is sent, so that the hash has to wait behind it.
  test::HeldWorker held;
  Register({"bea", "Bea", "Secret", "Secret"});
  const float answered = NameCheckAnswered();
  while (Time::time() < answered + 2.5f) Frames(1);  // the creation is due at 2 s
  // The creation has been due for half a second of game time; these further frames give a request
  // sent too early the time to show up in the count.
  FramesFor(std::chrono::milliseconds(300));
  EXPECT_FALSE(Writable());
  EXPECT_TRUE(Shown("LoadingPanel"));
  EXPECT_EQ(Requests("POST", "/auth/register"), registrations);

  // The registration needs the hash, so waiting for things to settle makes sense only after the
  // release.
  held.Release();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Requests("POST", "/auth/register"), registrations + 1);
  EXPECT_TRUE(Shown("PlayGroup"));
  EXPECT_EQ(client->node("Players/bea")["AplayerPassword"].get<std::string>().rfind("$argon2id$", 0), 0u);
}

TEST_F(RegistrationTest, ATakenNameShowsOnTheNextFrameAndCreatesNothing) {
  // SetUp has already started the game, so it is started again once the account exists. The e-mail
  // part "tommy" is free, which leaves the name as the only reason to refuse.
  SeedAccount("Tom", "Secret");
  Restart();
  const int registrations = Requests("POST", "/auth/register");
  Register({"tommy", "TOM", "pw", "pw", "@mail", ".org"});
  NameCheckAnswered();
  EXPECT_EQ(TextOf("msgRegUsername"), "");
  // The answer alone does not show the message; it takes one more frame, and the line above makes
  // sure it was not there before.
  Frames(1);
  EXPECT_EQ(TextOf("msgRegUsername"), sLoginPanel::kNameTaken);
  EXPECT_TRUE(Writable());
  // Three seconds take the game past the creation that was still scheduled, which must now neither
  // register nor write anything.
  RunFor(3);
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(Stored("PlayersEmails/tommy"));
  EXPECT_EQ(Requests("POST", "/auth/register"), registrations);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
  // The message blocks the button until the name changes.
  Click("RegisterButt");
  EXPECT_FALSE(Shown("LoadingPanel"));
}

TEST_F(RegistrationTest, ATakenEmailPartInAnyLetterCaseShowsWhenTheCreationIsDue) {
  ASSERT_EQ(client->put("/db/PlayersEmails/ann.json", R"({"Email":"ann","PlayerName":"Ann"})").status, 200);
  const int registrations = Requests("POST", "/auth/register");
  Register({"ANN", "Zed", "pw", "pw"});
  const float answered = NameCheckAnswered();
  ASSERT_TRUE(FramesUntil([this] { return TextOf("msgRegEmail") == sLoginPanel::kEmailTaken; }));
  // The e-mail answer is held back until the creation is due. One and a half frames of 1/30 s are
  // allowed, so the message may come between 1.95 and 2.05 seconds after the name check.
  EXPECT_NEAR(Time::time() - answered, 2.0f, 1.5f / 30);
  EXPECT_TRUE(Writable());
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(Stored("Players/zed"));
  EXPECT_EQ(Requests("POST", "/auth/register"), registrations);
}

TEST_F(RegistrationTest, ANameOrEmailTakenSinceTheChecksCreatesNothing) {
  // Each case passes both availability checks and then loses its name or e-mail part within the
  // two seconds before the creation. The cases run in order on one form, and the third begins with
  // what the second left behind.
  struct Case {
    const char* what;
    Form form;
    std::function<void()> takeMeanwhile;
    const char* label;
    const char* message;
  } cases[] = {
      {"name",
       {"rex", "Rex", "pw", "pw"},
       [this] { ASSERT_FALSE(test::signUp(services, "rex", "another").empty()); },
       "msgRegUsername",
       sLoginPanel::kNameTaken},
      {"e-mail, by another account",
       {"max", "Max", "pw", "pw"},
       [this] {
         // Signed up as a different player, so the e-mail node belongs to an account other than
         // the one being registered.
         test::ServicesClient other(services, test::signUp(services, "other", "pw"));
         ASSERT_EQ(other.put("/db/PlayersEmails/max.json", R"({"Email":"max"})").status, 200);
       },
       "msgRegEmail",
       sLoginPanel::kEmailTaken},
      {"e-mail, by a write without an account",
       {"mia", "Mia", "pw", "pw"},
       [this] { ASSERT_EQ(client->put("/db/PlayersEmails/mia.json", R"({"Email":"mia"})").status, 200); },
       "msgRegEmail",
       sLoginPanel::kEmailTaken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The address tells which case this is, which works because c refers to the array element and
    // is not a copy.
    if (&c == &cases[2]) {
      // The e-mail case left its account without records; the same name and password finish it.
      ComponentOf<InputField>("InputRegEmail").SetText("");
      Type("InputRegEmail", "max2");
      Click("RegisterButt");
      ASSERT_TRUE(FramesUntil([this] { return Shown("PlayGroup"); }));
      ASSERT_TRUE(Settled());
      EXPECT_EQ(client->node("Players/max")["AplayerEmail"], "max2");
      EXPECT_EQ(Session::Instance()->Name(), "max");
      // The next attempt starts from the registration form again.
      Click("LogOutButton");
      ASSERT_TRUE(Settled());
      Click("LogToRegisterButton");
      // Skipping leaves the whole test at this point, after the first two cases and the finished
      // account have been checked.
      if (!ServicesHonourConditions())
        GTEST_SKIP() << "the services do not refuse a write with If-None-Match yet";
    }
    Register(c.form);
    NameCheckAnswered();
    // Has to come after the name check is answered; earlier, the check itself would find the name
    // taken and the creation would not be put to the test.
    c.takeMeanwhile();
    ASSERT_TRUE(FramesUntil([&] { return TextOf(c.label) == c.message; }));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Writable());
    EXPECT_FALSE(Stored("Players/" + LowerCase(c.form.name)));
    EXPECT_FALSE(Stored("EggsData/" + LowerCase(c.form.name)));
    // Only the first case can ask for this: in the other two the e-mail node exists, written by
    // takeMeanwhile.
    if (&c == &cases[0]) {
      EXPECT_FALSE(Stored("PlayersEmails/" + c.form.email));
    }
    // The refusal must leave no trace in the game either: no current name, none remembered for the
    // next start, and no registered session.
    EXPECT_EQ(VarCntrl::PlayerName, "");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
    EXPECT_NE(Session::Instance()->Kind(), SessionKind::Registered);
  }
}

TEST_F(RegistrationTest, WithoutAnAnswerTheFormComesBackWithANoticeThatRetries) {
  services.stop();
  Register({"ann", "Ann", "pw", "pw"});
  ASSERT_TRUE(FramesUntil([this] { return Shown("ConnectionPanel"); }));
  EXPECT_EQ(TextOf("TxConnection"), sLoginPanel::kCannotRegister);
  EXPECT_TRUE(Writable());
  services.start();
  // Both addresses are taken afresh from the started services, so the retry does not depend on
  // their port staying the same.
  Configuration::Set("DatabaseBaseUrl", services.baseUrl());
  Configuration::Set("SignInUrl", "http://127.0.0.1:" + std::to_string(services.port()) + "/auth/");
  // Nothing is typed again: the retry must work from the entries still in the form.
  Click("ConnectionRetry");
  ASSERT_TRUE(FramesUntil([this] { return Shown("PlayGroup"); }));
  EXPECT_EQ(client->node("Players/ann")["AplayerName"], "Ann");
}

}  // namespace
}  // namespace hatchery
