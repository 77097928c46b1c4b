// Play: both records, whole, under the account's session, copied into the state before "GameScene".
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "platform/engine/Time.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/web/Session.h"
#include "support/DelayingProxy.h"

namespace hatchery {
namespace {

class GameEntryTest : public test::LoginFixture {
 protected:
  // The coins are 4321 at login and 999 in the database afterwards, and the pets differ in the
  // same way. A test can therefore tell a fresh download from values kept since the login.
  void SetUp() override {
    LoginFixture::SetUp();
    // The function sets the state from which the account's records are written; Tom's pet and
    // coins get into the database this way.
    SeedAccount("Tom", "Secret", [] {
      VarCntrl::Coins = 4321;
      VarCntrl::PetsTaken2 = {1, 1, 0, 0, 0, 0};
      Pets::petName[0] = "Tree";
      Pets::PetsNumber = 1;
    });
    PlayerPrefs::SetString("isLogin", "true");
    StartGame();
    ASSERT_TRUE(Settled());
    LogInAs("Tom", "Secret");
    // What the entry must bring: the records changed since the login read them.
    ASSERT_EQ(client->put("/db/Players/tom/coins.json", "999").status, 200);
    ASSERT_EQ(client->put("/db/EggsData/tom/dPetsTaken2.json", "[3,2,1,0,0,0]").status, 200);
    // And what an earlier account left in the state.
    VarCntrl::PetsTaken2 = {9, 9, 9, 9, 9, 9};
  }

  // 999 is written to the database after the login, so the state can hold it only once the entry
  // has copied a newly read record.
  static bool Copied() { return VarCntrl::Coins == 999; }
  static std::array<int, 6> Taken() { return VarCntrl::PetsTaken2; }
};

TEST_F(GameEntryTest, TheCopyWaitsForTheLateEggRecordAndTheSceneFollowsAFifthOfASecondLater) {
  test::DelayingProxy proxy(services.port());
  Configuration::Set("DatabaseBaseUrl", proxy.DatabaseUrl());
  proxy.HoldNext("/db/EggsData/tom.json");
  Click("UserPlayButton");
  // Waits until the player record has gone through while the egg record is held, so that exactly
  // one of the two is missing.
  ASSERT_TRUE(FramesUntil([&] { return proxy.Holding() && proxy.Passed("/db/Players/tom.json") == 1; }));
  FramesFor(std::chrono::milliseconds(100));  // the player record's answer is in
  Frames(30);                                 // the egg record is a second late
  EXPECT_FALSE(Copied());
  // The nines from the earlier account show that nothing is copied in part: the state changes once
  // both records are there.
  EXPECT_EQ(Taken(), (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
  EXPECT_TRUE(SceneIs("LoginScene"));
  EXPECT_TRUE(Shown("LoadingPanel"));
  proxy.Release();
  ASSERT_TRUE(FramesUntil(Copied));
  const float copied = Time::time();
  EXPECT_EQ(Taken(), (std::array<int, 6>{3, 2, 1, 0, 0, 0}));
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("GameScene"); }));
  // The tolerance is one and a half frames, 0.05 s, because a delay can end only on a frame.
  EXPECT_NEAR(Time::time() - copied, 0.2f, 1.5f / 30);
  EXPECT_EQ(Pets::petName[0], "Tree");
  EXPECT_TRUE(LogContains("PlayerName:Tom"));
  EXPECT_TRUE(LogContains("Gems: 0"));
}

TEST_F(GameEntryTest, TheCopyComesAQuarterOfASecondAfterThePlayerRecord) {
  test::DelayingProxy proxy(services.port());
  Configuration::Set("DatabaseBaseUrl", proxy.DatabaseUrl());
  proxy.HoldNext("/db/Players/tom.json");
  Click("UserPlayButton");
  ASSERT_TRUE(FramesUntil([&] { return proxy.Holding(); }));
  // Taken before the release, so the measured time includes the answer's way back and 0.25 s is a
  // lower bound.
  const float released = Time::time();
  proxy.Release();
  ASSERT_TRUE(FramesUntil(Copied));
  EXPECT_GE(Time::time() - released, 0.25f);
  // The copy comes first and the scene a little later, so on this frame the login scene must still
  // be there.
  EXPECT_FALSE(SceneIs("GameScene"));
}

TEST_F(GameEntryTest, RecordsThatCannotBeAppliedAreDownloadedAgainAndThenANoticeOffersARetry) {
  // Kept whole to mend the account after each case, whichever record or key the case has damaged.
  const std::string player = client->get("/db/Players/tom.json").body;
  const std::string eggs = client->get("/db/EggsData/tom.json").body;
  // Builds a valid JSON array of 100 names, so the record is turned down for its length and not
  // for its syntax.
  std::string hundredNames = "[\"Tree\"";
  for (int i = 1; i < 100; ++i) hundredNames += ",\"Unknow\"";
  hundredNames += "]";
  struct Case {
    const char* what;
    std::string path;
    std::string text;  // empty: removed
  } cases[] = {
      {"no egg record", "EggsData/tom.json", ""},
      {"an array of another length", "Players/tom/dPetName.json", hundredNames},
      {"a key missing", "Players/tom/dPetName.json", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing Players/tom/dPetName leaves the rest of the record in place, which gives the case
    // of the missing key.
    ASSERT_EQ(
        (c.text.empty() ? client->remove("/db/" + c.path) : client->put("/db/" + c.path, c.text)).status,
        200);
    const int reads = Requests("GET", "/db/Players/tom.json");
    const float pressed = Time::time();
    Click("UserPlayButton");
    ASSERT_TRUE(FramesUntil([this] { return Shown("ConnectionPanel"); }));
    // The notice may come only after all repeats, each preceded by its delay.
    EXPECT_GE(Time::time() - pressed, sLoginPanel::kEntryRepeats * sLoginPanel::kEntryRepeatDelay);
    // One read for the press itself plus one for each repeat. The difference is taken because the
    // login and earlier cases have read this record too.
    EXPECT_EQ(Requests("GET", "/db/Players/tom.json") - reads, 1 + sLoginPanel::kEntryRepeats);
    EXPECT_EQ(TextOf("TxConnection"), "Could not load your account. Check your connection.");
    EXPECT_FALSE(Copied());
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_TRUE(Shown("UserPlayButton"));  // under the notice, for the player who closes it
    RunFor(1);
    EXPECT_TRUE(SceneIs("LoginScene"));
    // Mended, the retry enters the game.
    ASSERT_EQ(client->put("/db/Players/tom.json", player).status, 200);
    ASSERT_EQ(client->put("/db/EggsData/tom.json", eggs).status, 200);
    Click("ConnectionRetry");
    ASSERT_TRUE(FramesUntil([this] { return SceneIs("GameScene"); }));
    EXPECT_TRUE(Copied());
    EXPECT_EQ(Pets::petName[0], "Tree");
    // Back to the play group for the next case.
    VarCntrl::Coins = 1;
    // The coins were set to 1 just before, since the 999 of this round would make Copied() true in
    // the next case before anything is loaded. Loading the scene directly keeps the session, so
    // the play button is shown without a new login.
    Engine::Get().LoadSceneNow("LoginScene");
    Frames(1);
    ASSERT_TRUE(Shown("UserPlayButton"));
  }
}

TEST_F(GameEntryTest, AGuestEntersTheGameWithItsRecordsAndIsOfferedAnAccountAfterwards) {
  Click("LogOutButton");
  ASSERT_TRUE(Settled());
  Click("LogToRegisterButton");
  const std::string guest = PlayAsNewGuest();
  // Gives the guest the same marker as Tom, so that Copied() works here too.
  ASSERT_EQ(client->put("/db/Players/" + guest + "/coins.json", "999").status, 200);
  // The offer is tied to the entry: creating the guest does not set the flag, entering the game
  // does.
  EXPECT_FALSE(sLoginPanel::CreatAccountButtBool);
  EnterGame();
  EXPECT_TRUE(Copied());
  EXPECT_EQ(VarCntrl::PlayerName, guest);
  EXPECT_TRUE(sLoginPanel::CreatAccountButtBool);
}

TEST_F(GameEntryTest, AnAccountWhoseSessionEndedIsAskedToLogInAgain) {
  // The services end the stored session (as after its refresh token ran out).
  ASSERT_EQ(test::ServicesClient(services)
                .post("/auth/sign-out", {{"refresh_token", PlayerPrefs::GetString(Session::kRefreshSetting)}})
                .status,
            200);
  // The device still holds its refresh token after the restart, but the services no longer accept
  // it. The player must get the login form instead of a failed entry.
  Restart();
  Click("UserPlayButton");
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Shown("LoginGroup"));
  EXPECT_FALSE(Shown("PlayGroup"));
  // The name is filled in already, which is why the password alone is typed below.
  EXPECT_EQ(ComponentOf<InputField>("InputLogUsername").text, "Tom");
  EXPECT_TRUE(SceneIs("LoginScene"));
  Type("InputLogPassword", "Secret");
  Click("LoginButt");
  ASSERT_TRUE(Settled());
  EnterGame();
  EXPECT_TRUE(Copied());
}

// The settings name a guest for whom this device has no session. A guest has no password to type,
// so the name is cleared from both the settings and the state and the player starts at
// registration.
TEST_F(GameEntryTest, AGuestThisDeviceCannotSignInIsForgotten) {
  PlayerPrefs::SetString("PlayerName", "guest9");
  PlayerPrefs::SetString("isLogin", "false");
  Restart();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Shown("RegisterGroup"));
  EXPECT_FALSE(Shown("PlayGroup"));
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
  EXPECT_EQ(VarCntrl::PlayerName, "");
}

}  // namespace
}  // namespace hatchery
