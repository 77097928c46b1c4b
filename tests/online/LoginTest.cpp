// A registered player logs in: the services check the password, then the records are read under
// the account's own session and the game's own check runs on them.
#include <gtest/gtest.h>

#include <chrono>

#include "LoginFixture.h"
#include "core/VarCntrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/web/HttpClient.h"
#include "platform/web/Session.h"
#include "support/HeldWorker.h"

namespace hatchery {
namespace {

class LoginTest : public test::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    SeedAccount("Tom", "Secret", [] { VarCntrl::Coins = 4321; });
    PlayerPrefs::SetString("isLogin", "true");  // after a logout
    StartGame();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Shown("LoginGroup"));
  }

  void LogIn(const std::string& name, const std::string& password) {
    Type("InputLogUsername", name);
    Type("InputLogPassword", password);
    Click("LoginButt");
  }
  // Frames until the answer's check has run (it schedules the name message), then the game time.
  float AnswerTime() {
    EXPECT_TRUE(FramesUntil([this] { return Panel().IsInvoking("CheckLoginInfo"); }));
    return Time::time();
  }
};

TEST_F(LoginTest, TheNameInAnyLetterCaseAndTheRightPasswordLogIn) {
  LogIn("tOM", "SECRET");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(VarCntrl::PlayerName, "Tom");
  EXPECT_EQ(VarCntrl::Coins, 4321);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Tom");
  EXPECT_EQ(PlayerPrefs::GetString("isLogin"), "true");
  EXPECT_EQ(sLoginPanel::isLogin, "true");
  EXPECT_TRUE(Shown("PlayGroup"));
  EXPECT_TRUE(Shown("UserPlayButton"));
  EXPECT_FALSE(Shown("GuestPlayButton"));
  EXPECT_FALSE(Shown("LoginGroup"));
  EXPECT_EQ(Session::Instance()->Kind(), SessionKind::Registered);
  EXPECT_EQ(Session::Instance()->Name(), "tom");
  RunFor(2);
  EXPECT_EQ(TextOf("msgLogUsername"), "");
  for (const char* line : {"gg1", "WTFFFF", "name1:Tom", "name2:Tom", "Gems: 0"})
    EXPECT_TRUE(LogContains(line)) << line;
}

// The check against the record's hash runs on the worker thread: while it waits there, the frames go
// on with the loading cover up and the login button hidden, and the login ends once it is answered.
TEST_F(LoginTest, ThePasswordCheckRunsBesideTheFramesWithTheLoginButtonHidden) {
  test::HeldWorker held;
  const int reads = Requests("GET", "/db/Players/tom");
  LogIn("Tom", "Secret");
  const std::uint64_t frame = Engine::Get().clock().frameCount();
  FramesFor(std::chrono::milliseconds(1500));  // the sign-in and the record's read are answered
  ASSERT_EQ(HttpClient::Instance().InFlight(), 0u);
  ASSERT_GT(Requests("GET", "/db/Players/tom"), reads);
  EXPECT_GT(Engine::Get().clock().frameCount(), frame + 10);
  EXPECT_FALSE(Panel().IsInvoking("CheckLoginInfo")) << "the check did not wait for the worker";
  EXPECT_FALSE(Shown("LoginButt"));
  EXPECT_TRUE(Shown("LoadingPanel"));
  EXPECT_FALSE(Shown("PlayGroup"));

  held.Release();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Shown("PlayGroup"));
  EXPECT_EQ(VarCntrl::PlayerName, "Tom");
}

TEST_F(LoginTest, AWrongPasswordIsReportedAtOnceAndTheNameNever) {
  LogIn("Tom", "wrong");
  const float answered = AnswerTime();
  EXPECT_EQ(TextOf("msgLogPassword"), sLoginPanel::kIncorrectPassword);
  EXPECT_EQ(Time::time(), answered);
  EXPECT_TRUE(Shown("LoginButt"));
  EXPECT_FALSE(Shown("LoadingPanel"));
  RunFor(3);
  EXPECT_EQ(TextOf("msgLogUsername"), "");
  EXPECT_NE(Session::Instance()->Kind(), SessionKind::Registered);
  EXPECT_EQ(VarCntrl::PlayerName, "");
  EXPECT_TRUE(LogContains("gg6"));

  // A second press while the message shows does nothing.
  const int signIns = Requests("POST", "/auth/sign-in");
  Click("LoginButt");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Requests("POST", "/auth/sign-in"), signIns);
  EXPECT_TRUE(Shown("LoginButt"));

  // Typing the password again clears the message, and the right one logs in.
  ComponentOf<InputField>("InputLogPassword").SetText("");
  Type("InputLogPassword", "secret");
  EXPECT_EQ(TextOf("msgLogPassword"), "");
  Click("LoginButt");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(VarCntrl::PlayerName, "Tom");
}

TEST_F(LoginTest, ANameWithoutARecordIsReportedOneAndAHalfSecondsAfterTheAnswer) {
  LogIn("Nobody", "whatever");
  const float answered = AnswerTime();
  EXPECT_TRUE(Shown("LoadingPanel"));
  EXPECT_EQ(TextOf("msgLogPassword"), "");
  ASSERT_TRUE(FramesUntil([this] { return TextOf("msgLogUsername") == sLoginPanel::kIncorrectUsername; }));
  EXPECT_NEAR(Time::time() - answered, 1.5f, 1.0f / 30);
  EXPECT_FALSE(Shown("LoadingPanel"));
  EXPECT_TRUE(Shown("LoginButt"));
}

TEST_F(LoginTest, EmptyInputsAskForThemAndSendNothing) {
  Click("LoginButt");
  EXPECT_EQ(TextOf("msgLogUsername"), "Please Enter Username");
  EXPECT_EQ(TextOf("msgLogPassword"), "Please Enter Password");
  Type("InputLogUsername", "Tom");
  EXPECT_EQ(TextOf("msgLogUsername"), "");
  Click("LoginButt");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Requests("POST", "/auth/sign-in"), 0);
  EXPECT_TRUE(Shown("LoginButt"));
}

TEST_F(LoginTest, WithoutAnAnswerANoticeOffersTheLoginAgain) {
  services.stop();
  LogIn("Tom", "Secret");
  ASSERT_TRUE(FramesUntil([this] { return Shown("ConnectionPanel"); }));
  EXPECT_EQ(TextOf("TxConnection"), sLoginPanel::kCannotLoad);
  EXPECT_TRUE(Shown("LoginButt"));
  EXPECT_FALSE(Shown("LoadingPanel"));
  EXPECT_EQ(TextOf("msgLogUsername"), "");
  EXPECT_EQ(TextOf("msgLogPassword"), "");
}

}  // namespace
}  // namespace hatchery
