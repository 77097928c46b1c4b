// What the login scene shows from the stored settings, and guest play.
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "core/VarCntrl.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/web/Session.h"
#include "support/DelayingProxy.h"

namespace hatchery {
namespace {

using LoginStartTest = test::LoginFixture;

TEST_F(LoginStartTest, AFirstStartShowsTheRegistrationAndCopiesTheDefaultRecords) {
  ASSERT_EQ(client->put("/db/DefaultPlayerData/coins.json", "12345").status, 200);
  StartGame();
  EXPECT_TRUE(Shown("RegisterGroup"));
  EXPECT_TRUE(Shown("PrivacyPolicyAndTermsOfUseGroup"));
  EXPECT_FALSE(Shown("LoginGroup"));
  EXPECT_FALSE(Shown("PlayGroup"));
  // The groups are checked straight after the start, but the default records arrive by download,
  // so the coins need a wait. 12345 was seeded above, which ties the value to that record.
  ASSERT_TRUE(FramesUntil([] { return VarCntrl::Coins == 12345; }));
  EXPECT_EQ(VarCntrl::PlayerName, "");
  EXPECT_TRUE(LogContains("I " HATCHERY_VERSION));
}

// A stored name leads to the play group; without one, isLogin "true" gives the login group and an
// empty isLogin the registration.
TEST_F(LoginStartTest, TheStoredSettingsChooseTheGroup) {
  struct Case {
    const char* name;
    const char* isLogin;
    const char* group;
  } cases[] = {{"", "true", "LoginGroup"}, {"", "", "RegisterGroup"}, {"Tom", "true", "PlayGroup"}};
  // "Tom" has to stay the last case, because the checks after the loop look at the scene it leaves
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("PlayerName '") + c.name + "', isLogin '" + c.isLogin + "'");
    PlayerPrefs::SetString("PlayerName", c.name);
    PlayerPrefs::SetString("isLogin", c.isLogin);
    Restart();
    for (const char* group : {"RegisterGroup", "LoginGroup", "PlayGroup"})
      EXPECT_EQ(Shown(group), std::string(group) == c.group) << group;
  }
  // A stored account: its own Play button, and nothing of its records is read before Play.
  EXPECT_TRUE(Shown("UserPlayButton"));
  EXPECT_FALSE(Shown("GuestPlayButton"));
  EXPECT_FALSE(Shown("CreatAccountButton"));
  EXPECT_EQ(TextOf("TextPlayerName"), "Tom");
  // The path is a prefix, so zero rules out reads of the whole record and of single fields alike.
  EXPECT_EQ(Requests("GET", "/db/Players/tom"), 0);
  EXPECT_EQ(Requests("GET", "/db/EggsData/tom"), 0);
}

// Counter 41 gives guest42 and is stored as 42. Counter 4 gives guest5, but 5 is not above five,
// so the stored counter remains 4.
TEST_F(LoginStartTest, AGuestIsNamedAfterTheCounterWhichIsWrittenBackAboveFive) {
  struct Case {
    long long counter;
    const char* name;
    long long stored;
  } cases[] = {{41, "guest42", 42}, {4, "guest5", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second round would start as the stored guest42, in the play group instead
    // of the registration group with its guest button.
    PlayerPrefs::DeleteAll();
    CounterIs(c.counter);
    Restart();
    Click("GuestButton");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(VarCntrl::PlayerName, c.name);
    EXPECT_EQ(client->node("NextID")["NextID"], c.stored);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), c.name);
    EXPECT_EQ(PlayerPrefs::GetString("isLogin"), "false");
    EXPECT_EQ(VarCntrl::AccountTaken, "Taken");
    EXPECT_TRUE(Shown("GuestPlayButton"));
    EXPECT_FALSE(Shown("UserPlayButton"));
    EXPECT_FALSE(Shown("RegisterGroup"));
    // The guest's session, its device secret kept, and its two records.
    EXPECT_EQ(Session::Instance()->Kind(), SessionKind::Guest);
    EXPECT_EQ(Session::Instance()->Name(), c.name);
    EXPECT_EQ(PlayerPrefs::GetString(Session::kGuestNameSetting), c.name);
    EXPECT_EQ(PlayerPrefs::GetString(Session::kGuestSecretSetting).size(), 64u);
    EXPECT_EQ(client->node("Players/" + std::string(c.name))["AplayerName"], c.name);
    EXPECT_TRUE(client->node("EggsData/" + std::string(c.name)).is_object());
    EXPECT_TRUE(LogContains("Game.NextID: " + std::to_string(c.counter)));
    EXPECT_TRUE(LogContains("Name: " + std::string(c.name)));
    EXPECT_TRUE(LogContains("sLogin Guest To Data Base Gems:0"));
  }
}

TEST_F(LoginStartTest, ANumberTakenAnywayMovesOnAndAMissingCounterCreatesNoGuest) {
  // guest5 exists already, and the counter 4 would hand it out again.
  CounterIs(4);
  // Registers guest5 directly, which leaves the counter at 4. The game's first try is then
  // refused, and the next number, 6, is above five and so is written back.
  ASSERT_EQ(test::ServicesClient(services)
                .post("/auth/guest", {{"name", "guest5"}, {"secret", std::string(64, 'a')}})
                .status,
            201);
  StartGame();
  Click("GuestButton");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(VarCntrl::PlayerName, "guest6");
  EXPECT_EQ(client->node("NextID")["NextID"], 6);

  ASSERT_EQ(client->remove("/db/NextID.json").status, 200);
  // Forgets guest6, so that the restart shows the registration again and the guest button can be
  // pressed without a counter.
  PlayerPrefs::DeleteAll();
  Restart();
  Click("GuestButton");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(VarCntrl::PlayerName, "");
  EXPECT_TRUE(Shown("ConnectionPanel"));
  EXPECT_EQ(TextOf("TxConnection"), sLoginPanel::kCannotStartGuest);
  EXPECT_TRUE(Shown("RegisterGroup"));
  // The one made above, guest5 refused as taken, guest6; none for the missing counter.
  EXPECT_EQ(Requests("POST", "/auth/guest"), 3);
}

TEST_F(LoginStartTest, AStoredGuestSignsInWithItsSecretAndItsRecordsAreCopied) {
  StartGame();
  Click("GuestButton");
  ASSERT_TRUE(Settled());
  const std::string guest = VarCntrl::PlayerName;
  // Changed behind the game's back through the Developer's client: 777 and the pets array can
  // reach VarCntrl only by a download after the restart.
  ASSERT_EQ(client->put("/db/Players/" + guest + "/coins.json", "777").status, 200);
  ASSERT_EQ(client->put("/db/EggsData/" + guest + "/dPetsTaken3.json", "[1,0,1,0,0,0]").status, 200);
  Restart();
  EXPECT_TRUE(Shown("PlayGroup"));
  EXPECT_TRUE(Shown("GuestPlayButton"));
  EXPECT_FALSE(Shown("UserPlayButton"));
  EXPECT_FALSE(Shown("LogOutButton"));
  EXPECT_FALSE(Shown("CreatAccountButton"));  // until Play was pressed once in this process
  // No Play is pressed before this wait: a stored guest's records are copied at the start, while a
  // stored account's are not read until Play.
  ASSERT_TRUE(FramesUntil([] { return VarCntrl::Coins == 777; }));
  EXPECT_EQ(VarCntrl::PetsTaken3, (std::array<int, 6>{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Session::Instance()->Kind(), SessionKind::Guest);
  EXPECT_TRUE(LogContains("islogin2: false"));
}

TEST_F(LoginStartTest, TheGuestKeepsItsStateWhenTheDefaultRecordsComeLate) {
  ASSERT_EQ(client->put("/db/DefaultPlayerData/coins.json", "12345").status, 200);
  test::DelayingProxy proxy(services.port());
  // Must come before StartGame, so that the game's database requests pass through the proxy, which
  // holds back the answer with the default records. The test's own seeding above went straight to
  // the services.
  Configuration::Set("DatabaseBaseUrl", proxy.DatabaseUrl());
  proxy.HoldNext("/db/DefaultPlayerData.json");
  StartGame();
  // Stands for progress made before the defaults arrive; it differs from 12345, so a late copy
  // over it would show.
  VarCntrl::Coins = 500;
  Click("GuestButton");
  // Settled() would not do here, as it waits for requests in flight and the held one is not
  // released yet. The name and the button tell that the guest is ready.
  ASSERT_TRUE(FramesUntil([this] { return !VarCntrl::PlayerName.empty() && Shown("GuestPlayButton"); }));
  proxy.Release();
  ASSERT_TRUE(Settled());
  // The test expects something not to happen, so it gives a late copy further frames to show
  // itself before the coins are compared.
  FramesFor(std::chrono::milliseconds(200));
  EXPECT_EQ(VarCntrl::Coins, 500);
}

}  // namespace
}  // namespace hatchery
